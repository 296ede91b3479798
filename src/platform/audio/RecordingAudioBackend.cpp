/*
 * Simulates voices by clock alone: a map holds those still active, and Advance moves them through
 * their clips until they end and leave the map. Pausing only sets a flag that Advance honours. The
 * list of starts is separate, so it keeps entries for voices long ended until it is cleared. Calls
 * that name an unknown voice do nothing.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

VoiceId RecordingAudioBackend::Start(const VoiceRequest& request) {
    if (!request.clip) return 0;
    // Counts up before use, so ids start at 1 and 0 stays free for no voice.
    const VoiceId id = ++lastId;
    // Elapsed begins at startAt, so a voice taken over midway ends when the rest has played.
    voices[id] = Voice{request, request.startAt, false};
    started.push_back(Started{id, request.clip->Name(), request.group, request.volume, request.pan, request.pitch,
                              request.loop, Engine::Current().GetClock().unscaledTime});
    return id;
}

void RecordingAudioBackend::SetMix(VoiceId voice, float volume, float pan) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.request.volume = volume;
        it->second.request.pan = pan;
    }
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = true;
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = false;
}

std::optional<VoiceState> RecordingAudioBackend::State(VoiceId voice) const {
    const auto it = voices.find(voice);
    if (it == voices.end()) return std::nullopt;
    VoiceState state{it->second.request, it->second.paused};
    // With a 2 second clip, a loop at 5 seconds reports 1; the zero length test keeps fmod from
    // returning NaN.
    const double length = state.request.clip->Length();
    // A loop has come round as often as it fits.
    state.request.startAt =
        state.request.loop && length > 0.0 ? std::fmod(it->second.elapsed, length) : it->second.elapsed;
    return state;
}

void RecordingAudioBackend::Stop(VoiceId voice) { voices.erase(voice); }

void RecordingAudioBackend::Advance(double seconds) {
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& voice = it->second;
        // Clip time, not real time: 0.5 seconds at pitch 2 add 1 second.
        if (!voice.paused) voice.elapsed += seconds * voice.request.pitch;
        const bool ended = !voice.request.loop && voice.elapsed >= voice.request.clip->Length();
        it = ended ? voices.erase(it) : std::next(it);
    }
}

std::vector<std::string> RecordingAudioBackend::StartedClips() const {
    std::vector<std::string> names;
    for (const Started& s : started) names.push_back(s.clip);
    return names;
}

int RecordingAudioBackend::SoundingCount() const {
    int count = 0;
    for (const auto& [id, voice] : voices)
        if (!voice.paused) ++count;
    return count;
}

}  // namespace OrcaWorks::Platform
