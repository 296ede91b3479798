/*
 * Plays clips through OpenAL, with one source for each voice and one shared buffer for each clip.
 * Start makes the source, records it under a fresh id and returns that id; the other calls look
 * the id up and do nothing when it is no longer known. A voice that has played to its end keeps
 * its source and its slot until Stop or a newer voice removes it.
 */
#include "web/OpenAlAudioBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Web {

using Platform::VoiceId;

namespace {

// The stereo position as a place on a circle in front of the listener, so the loudness stays even across it.
void Place(ALuint source, float volume, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    // The point is at distance 1 for any pan: 0.6 gives z = -0.8, and 0.36 + 0.64 = 1. Pan is
    // clamped first, or the root could be of a negative number.
    alSource3f(source, AL_POSITION, p, 0.0f, -std::sqrt(1.0f - p * p));
}

// The browser's audio context behind OpenAL, resumed from inside a touch, a click or a key press.
EM_JS(void, ResumeBrowserAudio, (), {
    if (typeof AL != "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state != "running")
        AL.currentCtx.audioCtx.resume();
});

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend() {
    device = alcOpenDevice(nullptr);
    if (device == nullptr) throw std::runtime_error("the page has no audio output");
    context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        // The destructor does not run when a constructor throws, so the context and the device are
        // released here.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        throw std::runtime_error("the page's audio cannot start");
    }
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source;
    // the context must be current for both.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (auto& [clip, entry] : buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void OpenAlAudioBackend::Unlock() { ResumeBrowserAudio(); }

ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<const Platform::AudioClip>& clip) {
    // The map is keyed by the clip's address. The entry also holds the shared pointer, so the clip
    // stays alive and its address cannot come to mean another clip.
    if (const auto found = buffers.find(clip.get()); found != buffers.end()) return found->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip->Samples();
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    buffers.emplace(clip.get(), std::pair{clip, buffer});
    return buffer;
}

VoiceId OpenAlAudioBackend::Start(const Platform::VoiceRequest& request) {
    if (!request.clip || request.clip->FrameCount() == 0 || request.clip->Channels() < 1 ||
        request.clip->Channels() > 2)
        return 0;
    // The list is in starting order, so the front is the oldest voice, whether or not it still
    // sounds. Deleting its source silences it, and its id becomes unknown.
    if (voices.size() >= MAX_VOICES) {
        alDeleteSources(1, &voices.front().source);
        voices.erase(voices.begin());
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(request.clip)));
    // Positions count from the listener, so the pan holds wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    // OpenAL takes only a pitch above zero.
    alSourcef(source, AL_PITCH, std::max(request.pitch, 0.01f));
    Place(source, request.volume, request.pan);
    alSourcePlay(source);
    // The counter rises before use, so the first id is 1 and 0 stays free to mean that nothing
    // started.
    voices.push_back({++lastVoice, source});
    return lastVoice;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) const {
    const auto found = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == voices.end() ? nullptr : &*found;
}

void OpenAlAudioBackend::SetMix(VoiceId voice, float volume, float pan) {
    if (const Voice* v = Find(voice)) Place(v->source, volume, pan);
}

void OpenAlAudioBackend::Pause(VoiceId voice) {
    if (const Voice* v = Find(voice)) alSourcePause(v->source);
}

void OpenAlAudioBackend::Resume(VoiceId voice) {
    if (const Voice* v = Find(voice)) {
        ALint state = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        // Playing a source that already plays would restart it from the beginning, and a stopped
        // one would sound again, so only a paused one goes on.
        if (state == AL_PAUSED) alSourcePlay(v->source);
    }
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    const auto found = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    if (found == voices.end()) return;
    alSourceStop(found->source);
    alDeleteSources(1, &found->source);
    voices.erase(found);
}

bool OpenAlAudioBackend::IsActive(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr) return false;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A paused voice counts as active; an ended or unknown one does not.
    return state != AL_STOPPED;
}

}  // namespace OrcaWorks::Web
