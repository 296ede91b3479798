/*
 * Turns play calls into device voices and keeps their ids, one for the main clip and a list for
 * the one-shots, with 0 meaning no main voice. Being enabled registers the source with the
 * AudioEngine, whose frame pass calls RefreshMix to drop ended ids and resend gain and pan; being
 * disabled stops everything and unregisters. Starting and refreshing both take their mix from
 * CurrentMix, so a voice begins at the level a refresh would give it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <optional>

#include "platform/audio/AudioEngine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::Platform {

namespace {
// Above zero, so a voice moves forward through its clip and one that does not loop comes to its
// end.
constexpr float MIN_PITCH = 0.1f;
constexpr float MAX_PITCH = 3.0f;
constexpr int MAX_PRIORITY = 256;
}  // namespace

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }
void AudioSource::SetPitch(float value) { pitch = std::clamp(value, MIN_PITCH, MAX_PITCH); }
void AudioSource::SetPriority(int value) { priority = std::clamp(value, 0, MAX_PRIORITY); }

void AudioSource::Play() {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source: " + GetName());
        return;
    }
    IAudioBackend& backend = AudioEngine::Current().Backend();
    if (mainVoice != 0) backend.Stop(mainVoice);
    // This is 0 when the device cannot play the clip; the source then counts as not playing.
    mainVoice = StartVoice(clip, 1.0f, loop);
    mainPaused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source: " + GetName());
        return;
    }
    // Only the lower end is bounded here: a scale of 2 on a mix gain of 0.4 plays at 0.8, and
    // StartVoice clamps the product to 1.
    const float scale = std::max(volumeScale, 0.0f);
    if (const VoiceId voice = StartVoice(oneShotClip, scale, false)) oneShots.push_back({voice, scale});
}

void AudioSource::Pause() {
    IAudioBackend& backend = AudioEngine::Current().Backend();
    if (mainVoice != 0) backend.Pause(mainVoice);
    for (const OneShot& shot : oneShots) backend.Pause(shot.voice);
    mainPaused = mainVoice != 0;
}

void AudioSource::UnPause() {
    IAudioBackend& backend = AudioEngine::Current().Backend();
    if (mainVoice != 0) backend.Resume(mainVoice);
    for (const OneShot& shot : oneShots) backend.Resume(shot.voice);
    mainPaused = false;
}

void AudioSource::Stop() {
    IAudioBackend& backend = AudioEngine::Current().Backend();
    if (mainVoice != 0) backend.Stop(mainVoice);
    for (const OneShot& shot : oneShots) backend.Stop(shot.voice);
    ForgetVoices();
}

bool AudioSource::IsPlaying() const {
    return mainVoice != 0 && !mainPaused && AudioEngine::Current().Backend().IsActive(mainVoice);
}

SpatialMixResult AudioSource::CurrentMix(const ListenerPose* listener) const {
    SpatialSettings settings = spatial;
    // The curve is linked on a local copy, so the stored settings hold no pointer into the
    // component.
    settings.customRolloff = &customRolloff;
    SpatialMixResult mix = SpatialMix::Compute(settings, GetTransform().Position(), listener);
    // A distance gain of 0.8, a volume of 0.5 and a group at 0.5 give 0.2.
    mix.gain *= volume * (outputGroup ? outputGroup->EffectiveVolume() : 1.0f);
    return mix;
}

void AudioSource::OnEnabled() {
    AudioEngine::Current().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() {
    Stop();
    AudioEngine::Current().Remove(*this);
}

void AudioSource::OnApplicationPause(bool paused) {
    // mainPaused is set by Pause and left alone here, so on resuming it still tells that the game
    // holds the main clip; the one-shots then stay held too.
    if (!paused && mainPaused) return;
    IAudioBackend& backend = AudioEngine::Current().Backend();
    std::vector<VoiceId> voices;
    if (mainVoice != 0) voices.push_back(mainVoice);
    for (const OneShot& shot : oneShots) voices.push_back(shot.voice);
    for (VoiceId voice : voices) paused ? backend.Pause(voice) : backend.Resume(voice);
}

VoiceId AudioSource::StartVoice(const std::shared_ptr<const AudioClip>& voiceClip, float volumeScale, bool looping) {
    AudioEngine& audio = AudioEngine::Current();
    const SpatialMixResult mix = CurrentMix(audio.Listener());
    VoiceRequest request;
    request.clip = voiceClip;
    request.group = outputGroup ? outputGroup->Name() : "";
    request.volume = std::clamp(mix.gain * volumeScale, 0.0f, 1.0f);
    request.pan = mix.pan;
    // SetMix carries just volume and pan, so a new pitch or loop setting is heard from the next
    // start.
    request.pitch = pitch;
    request.loop = looping;
    return audio.Backend().Start(request);
}

void AudioSource::RefreshMix(const ListenerPose* listener) {
    IAudioBackend& backend = AudioEngine::Current().Backend();
    // Ended ids go first, so the mix is worked out only for a source with live voices.
    if (mainVoice != 0 && !backend.IsActive(mainVoice)) mainVoice = 0;
    std::erase_if(oneShots, [&backend](const OneShot& shot) { return !backend.IsActive(shot.voice); });
    if (mainVoice == 0 && oneShots.empty()) return;
    const SpatialMixResult mix = CurrentMix(listener);
    if (mainVoice != 0) backend.SetMix(mainVoice, std::clamp(mix.gain, 0.0f, 1.0f), mix.pan);
    for (const OneShot& shot : oneShots)
        backend.SetMix(shot.voice, std::clamp(mix.gain * shot.volumeScale, 0.0f, 1.0f), mix.pan);
}

void AudioSource::MoveVoices(IAudioBackend& from, IAudioBackend& to) {
    const auto move = [&from, &to](VoiceId voice) -> VoiceId {
        if (voice == 0) return 0;
        // Read before Stop, after which a device may no longer know the voice; the request in it
        // already holds the position to start from.
        const std::optional<VoiceState> state = from.State(voice);
        from.Stop(voice);
        if (!state) return 0;
        const VoiceId moved = to.Start(state->request);
        if (moved != 0 && state->paused) to.Pause(moved);
        return moved;
    };
    mainVoice = move(mainVoice);
    if (mainVoice == 0) mainPaused = false;
    for (OneShot& shot : oneShots) shot.voice = move(shot.voice);
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.voice == 0; });
}

void AudioSource::ForgetVoices() {
    mainVoice = 0;
    mainPaused = false;
    oneShots.clear();
}

}  // namespace OrcaWorks::Platform
