// The sound device of headless runs and tests: plays nothing, keeps time like a real device and records what
// was started, at what volume, and which voices are sounding now.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.h"

namespace OrcaWorks::Platform {

class RecordingAudioBackend : public IAudioBackend {
public:
    struct Voice {
        VoiceRequest request;
        double elapsed = 0.0;  // seconds of clip played, pitch included, from its start (a late start counts)
        bool paused = false;
    };
    struct Started {
        VoiceId voice;
        std::string clip;
        std::string group;
        float volume;
        float pan;
        float pitch;
        bool loop;
        double at;  // the engine's unscaled time when it started
    };

    VoiceId Start(const VoiceRequest& request) override;
    void SetMix(VoiceId voice, float volume, float pan) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override { return voices.contains(voice); }
    std::optional<VoiceState> State(VoiceId voice) const override;
    // A voice that is not looping ends when its clip has played through.
    void Advance(double seconds) override;

    // Every voice started, oldest first.
    const std::vector<Started>& StartedVoices() const { return started; }
    // Names of the clips of the voices started so far, oldest first.
    std::vector<std::string> StartedClips() const;
    // The voices that have not ended, by id.
    const std::map<VoiceId, Voice>& ActiveVoices() const { return voices; }
    // Active voices that are not paused.
    int SoundingCount() const;
    void ClearRecord() { started.clear(); }

private:
    std::map<VoiceId, Voice> voices;
    std::vector<Started> started;
    VoiceId lastId = 0;
};

}  // namespace OrcaWorks::Platform
