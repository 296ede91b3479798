// The sound device of the window game, on SDL2_mixer. Each mixer group gets its own block of mixer channels
// (a voice of a full group replaces the group's oldest one); a voice's volume and stereo position are the
// channel's volume and panning; pitch is a resampling of the clip, kept per clip and pitch. Pausing, stopping
// and resuming ramp the voice over a few milliseconds (VoiceFade), so none of them clicks: the channel is
// paused or halted once its fade-out has been played, at the next Advance. A voice that begins part-way (one
// handed over from the device before) plays a chunk of its own, kept while the device lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/IAudioBackend.h"
#include "platform/audio/VoiceFade.h"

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
    // Pauses and halts the channels whose fade-out has been played.
    void Advance(double seconds) override;

private:
    struct Converted {
        std::shared_ptr<const Platform::AudioClip> clip;  // kept alive while its chunk may play
        std::vector<std::uint8_t> bytes;                  // the chunk's samples in the device's format
        Mix_Chunk* chunk = nullptr;
    };

    // A channel's fade: set here, played by the mixer's thread as it mixes the channel, under `lock`.
    struct ChannelFade {
        enum class Then { Play, Pause, Halt };
        ChannelFade(int sampleRate, int channels) : fade(sampleRate), channels(channels) {}
        std::mutex lock;
        Platform::VoiceFade fade;
        int channels;
        bool ramped = false;     // the fade is on the channel's voice (a device format it can ramp)
        Then then = Then::Play;  // what the channel does once it has faded out
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const Platform::AudioClip>& clip, float pitch);
    // `whole` from `startAt` seconds of its clip on, and for a loop the part before after it, so that it goes
    // round seamlessly; null when nothing is left to play.
    Mix_Chunk* ChunkFrom(const Mix_Chunk& whole, double startAt, float pitch, bool loop);
    // A free channel of the group (the one of its oldest voice when all are busy), or -1.
    int ChannelFor(const std::string& group);
    // The channel the voice plays on, or -1 when it has ended or been replaced.
    int ChannelOf(Platform::VoiceId voice) const;
    static void ApplyMix(int channel, float volume, float pan);
    // The mixer's effect hook: the channel's samples through its fade.
    static void FadeEffect(int channel, void* stream, int length, void* fade);
    // Fades the channel out, then pauses or halts it.
    void FadeOut(int channel, ChannelFade::Then then);

    int deviceRate = 0;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 0;
    std::map<std::pair<const Platform::AudioClip*, int>, Converted> chunks;  // by clip and pitch in thousandths
    std::vector<Converted> parts;                                            // the chunks begun part-way
    std::map<std::string, int> groupTags;                                    // group -> block index
    std::vector<Platform::VoiceId> channelVoices;                            // voice last started on each channel
    std::vector<std::unique_ptr<ChannelFade>> channelFades;                  // one per channel, never moved
    Platform::VoiceId lastVoice = 0;
};

}  // namespace OrcaWorks::Frontend
