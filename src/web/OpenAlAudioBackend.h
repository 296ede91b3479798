// The web page's sound device: OpenAL over the browser's audio. Each clip becomes one buffer; each voice is a
// source playing it at its volume, pitch and stereo position. The browser keeps the sound suspended until the
// player first touches the page (its autoplay rule): Unlock resumes it from inside that touch.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/IAudioBackend.h"

namespace OrcaWorks::Web {

class OpenAlAudioBackend : public Platform::IAudioBackend {
public:
    static constexpr int MAX_VOICES = 32;  // a new voice past these replaces the oldest

    // Throws std::runtime_error when the page has no audio.
    OpenAlAudioBackend();
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    Platform::VoiceId Start(const Platform::VoiceRequest& request) override;
    void SetMix(Platform::VoiceId voice, float volume, float pan) override;
    void Pause(Platform::VoiceId voice) override;
    void Resume(Platform::VoiceId voice) override;
    void Stop(Platform::VoiceId voice) override;
    bool IsActive(Platform::VoiceId voice) const override;

    // Resumes the browser's audio; called from a touch, a click or a key press.
    static void Unlock();

private:
    struct Voice {
        Platform::VoiceId id = 0;
        ALuint source = 0;
    };
    ALuint BufferFor(const std::shared_ptr<const Platform::AudioClip>& clip);
    const Voice* Find(Platform::VoiceId voice) const;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const Platform::AudioClip*, std::pair<std::shared_ptr<const Platform::AudioClip>, ALuint>> buffers;
    std::vector<Voice> voices;  // oldest first
    Platform::VoiceId lastVoice = 0;
};

}  // namespace OrcaWorks::Web
