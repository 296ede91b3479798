/*
 * Keeps the enabled sources and the device together, and once a frame, at LateUpdate, moves the
 * device's clock and has each live source push its mix to its voices. Sources come and go through
 * Add and Remove; they are held as Ref, and those that test empty are swept out first. The device
 * pointer is never null: a recording one serves from construction until SetBackend swaps it.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::Platform {

AudioEngine::AudioEngine() : backend(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::Current() { return Engine::Current().GetModule<AudioEngine>(); }

void AudioEngine::SetBackend(std::unique_ptr<IAudioBackend> device) {
    if (!device) return;
    // Voices move while both devices exist, since the assignment below destroys the old one.
    for (const auto& source : sources)
        if (AudioSource* s = source.Get()) s->MoveVoices(*backend, *device);
    backend = std::move(device);
}

// Returns a pointer to one shared pose, which the next call overwrites.
const ListenerPose* AudioEngine::Listener() {
    if (!listenerCamera) listenerCamera = Camera::Main();
    Camera* camera = listenerCamera.Get();
    if (camera == nullptr) return nullptr;
    listenerPose.position = camera->GetTransform().Position();
    listenerPose.right = camera->GetTransform().Right();
    return &listenerPose;
}

void AudioEngine::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::LateUpdate) return;
    const double now = Engine::Current().GetClock().unscaledTime;
    // The clock moves before the refresh, so RefreshMix drops voices that ended in this step.
    backend->Advance(now - lastUnscaledTime);
    lastUnscaledTime = now;
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
    if (sources.empty()) return;
    const ListenerPose* listener = Listener();
    const std::vector<Ref<AudioSource>> snapshot = sources;
    for (const auto& source : snapshot)
        if (AudioSource* s = source.Get()) s->RefreshMix(listener);
}

void AudioEngine::OnShutdown() {
    for (const auto& source : sources)
        if (AudioSource* s = source.Get()) s->Stop();
    sources.clear();
}

void AudioEngine::Add(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.emplace_back(&source);
}

void AudioEngine::Remove(AudioSource& source) {
    std::erase_if(sources, [&source](const Ref<AudioSource>& s) { return s == &source || !s; });
}

}  // namespace OrcaWorks::Platform
