// What the engine needs of a sound device: voices that play a clip once or looping, mixed at a volume and a
// stereo position, paused, resumed and stopped. Voices are addressed by the id Start returned.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Platform {

using VoiceId = std::uint64_t;  // 0 is no voice

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    std::string group;    // the mixer group the voice is routed to; devices may keep channels per group
    float volume = 1.0f;  // final gain 0..1, mixer and distance included
    float pan = 0.0f;     // -1 left .. 1 right
    float pitch = 1.0f;   // playback speed factor
    bool loop = false;
    double startAt = 0.0;  // seconds into the clip (at its own speed) where the voice begins
};

// A voice as it stands: what it plays, with `request.startAt` where it has come to, and whether it is paused.
struct VoiceState {
    VoiceRequest request;
    bool paused = false;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts the clip; 0 when the device cannot play it.
    virtual VoiceId Start(const VoiceRequest& request) = 0;
    virtual void SetMix(VoiceId voice, float volume, float pan) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True while the voice has not ended or been stopped (a paused voice is still active).
    virtual bool IsActive(VoiceId voice) const = 0;
    // Once a frame with the real time passed, for devices that keep their own time.
    virtual void Advance(double /*seconds*/) {}
    // How an active voice stands, so that another device can play it on; none for an ended voice, or when the
    // device cannot tell.
    virtual std::optional<VoiceState> State(VoiceId /*voice*/) const { return std::nullopt; }
};

}  // namespace OrcaWorks::Platform
