// The sound device of the window game, on SDL2_mixer. Each mixer group gets its own block of mixer channels
// (a voice of a full group replaces the group's oldest one); a voice's volume and stereo position are the
// channel's volume and panning; pitch is a resampling of the clip, kept per clip and pitch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace OrcaWorks::Frontend {

class SdlAudioBackend : public Platform::IAudioBackend {
public:
    static constexpr int CHANNELS_PER_GROUP = 16;

    // Opens the default output device. Throws SdlError when there is none or it cannot be opened.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Platform::VoiceId Start(const Platform::VoiceRequest& request) override;
    void SetMix(Platform::VoiceId voice, float volume, float pan) override;
    void Pause(Platform::VoiceId voice) override;
    void Resume(Platform::VoiceId voice) override;
    void Stop(Platform::VoiceId voice) override;
    bool IsActive(Platform::VoiceId voice) const override;

private:
    struct Converted {
        std::shared_ptr<const Platform::AudioClip> clip;  // kept alive while its chunk may play
        std::vector<std::uint8_t> bytes;                  // the chunk's samples in the device's format
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const Platform::AudioClip>& clip, float pitch);
    // A free channel of the group (the one of its oldest voice when all are busy), or -1.
    int ChannelFor(const std::string& group);
    // The channel the voice plays on, or -1 when it has ended or been replaced.
    int ChannelOf(Platform::VoiceId voice) const;
    static void ApplyMix(int channel, float volume, float pan);

    int deviceRate = 0;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 0;
    std::map<std::pair<const Platform::AudioClip*, int>, Converted> chunks;  // by clip and pitch in thousandths
    std::map<std::string, int> groupTags;                                    // group -> block index
    std::vector<Platform::VoiceId> channelVoices;                            // voice last started on each channel
    Platform::VoiceId lastVoice = 0;
};

}  // namespace OrcaWorks::Frontend
