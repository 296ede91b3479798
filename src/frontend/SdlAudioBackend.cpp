#include "frontend/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/SdlWindow.h"

namespace OrcaWorks::Frontend {

using Platform::VoiceId;

namespace {
constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER_FRAMES = 1024;  // about 23 ms: short enough for a click to feel immediate
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw SdlError(std::string("cannot start the audio system: ") + SDL_GetError());
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, OUTPUT_BUFFER_FRAMES) != 0) {
        // Copied before the subsystem closes, since that may change the error text. The destructor
        // does not run after a throwing constructor, so the subsystem is released here.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SdlError("cannot open the audio device: " + reason);
    }
    // The device may open with other values than requested; ChunkFor converts to these.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    // Drops the mixer's default channels; ChannelFor adds them in blocks, one per group.
    Mix_AllocateChannels(0);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks) Mix_FreeChunk(converted.chunk);
    for (Converted& part : parts) Mix_FreeChunk(part.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioBackend::Start(const Platform::VoiceRequest& request) {
    if (!request.clip) return 0;
    Mix_Chunk* chunk = ChunkFor(request.clip, request.pitch);
    if (chunk != nullptr && request.startAt > 0.0)
        chunk = ChunkFrom(*chunk, request.startAt, request.pitch, request.loop);
    const int channel = chunk != nullptr ? ChannelFor(request.group) : -1;
    if (channel < 0) return 0;
    Mix_HaltChannel(channel);
    ApplyMix(channel, request.volume, request.pan);
    ChannelFade& state = *channelFades[static_cast<std::size_t>(channel)];
    {
        const std::lock_guard guard(state.lock);
        state.fade.Reset();
        state.then = ChannelFade::Then::Play;
    }
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) return 0;
    // Effects go with the voice: the mixer drops them when the channel ends or is halted.
    const bool ramped =
        deviceFormat == AUDIO_S16SYS && Mix_RegisterEffect(channel, &SdlAudioBackend::FadeEffect, nullptr, &state) != 0;
    {
        const std::lock_guard guard(state.lock);
        state.ramped = ramped;
    }
    channelVoices[static_cast<std::size_t>(channel)] = ++lastVoice;
    return lastVoice;
}

void SdlAudioBackend::SetMix(VoiceId voice, float volume, float pan) {
    if (const int channel = ChannelOf(voice); channel >= 0) ApplyMix(channel, volume, pan);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) FadeOut(channel, ChannelFade::Then::Pause);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    {
        ChannelFade& state = *channelFades[static_cast<std::size_t>(channel)];
        const std::lock_guard guard(state.lock);
        state.then = ChannelFade::Then::Play;  // a pause still fading out is called off
        state.fade.FadeIn();
    }
    Mix_Resume(channel);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The voice ends now for the game; its channel plays out the fade before it halts.
    FadeOut(channel, ChannelFade::Then::Halt);
    channelVoices[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioBackend::FadeOut(int channel, ChannelFade::Then then) {
    ChannelFade& state = *channelFades[static_cast<std::size_t>(channel)];
    const std::lock_guard guard(state.lock);
    state.fade.FadeOut();
    state.then = then;
}

void SdlAudioBackend::Advance(double /*seconds*/) {
    std::vector<std::pair<int, ChannelFade::Then>> due;
    for (std::size_t channel = 0; channel < channelFades.size(); ++channel) {
        ChannelFade& state = *channelFades[channel];
        const std::lock_guard guard(state.lock);
        // Without the fade effect (a device format it cannot ramp) there is nothing to wait for.
        if (state.then != ChannelFade::Then::Play && (state.fade.IsSilent() || !state.ramped)) {
            due.emplace_back(static_cast<int>(channel), state.then);
            state.then = ChannelFade::Then::Play;
        }
    }
    // Outside the locks: the mixer's thread takes them while it holds its own.
    for (const auto& [channel, then] : due) {
        if (then == ChannelFade::Then::Pause) {
            Mix_Pause(channel);
        } else {
            Mix_HaltChannel(channel);
        }
    }
}

void SdlAudioBackend::FadeEffect(int /*channel*/, void* stream, int length, void* fade) {
    ChannelFade& state = *static_cast<ChannelFade*>(fade);
    const std::lock_guard guard(state.lock);
    const int bytesPerFrame = state.channels * static_cast<int>(sizeof(std::int16_t));
    state.fade.Apply(static_cast<std::int16_t*>(stream), length / bytesPerFrame, state.channels);
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ran out keeps its entry in the table, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;  // a paused channel counts as playing
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const Platform::AudioClip>& clip, float pitch) {
    // Thousandths make a stable key: 1.0 and 1.0004 share 1000. At pitch 1.5 a 22050 Hz clip is
    // converted as if it were 33075 Hz.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000.0f));
    const auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = chunks.find(key); it != chunks.end()) return it->second.chunk;
    // Playing a clip faster is playing it as if it had been recorded at a higher rate.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->SampleRate() * pitchKey / 1000.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), sourceRate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0)
        return nullptr;
    const auto inputBytes = clip->Samples().size() * sizeof(std::int16_t);
    Converted converted;
    // Holding the clip keeps its address from being reused, which the key relies on.
    converted.clip = clip;
    // SDL converts in place and needs room for len_mult times the input.
    converted.bytes.resize(inputBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.bytes.data(), clip->Samples().data(), inputBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(inputBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    converted.bytes.resize(cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : inputBytes);
    // The chunk borrows the bytes; freeing it leaves them to the vector.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (converted.chunk == nullptr) return nullptr;
    // Moving the byte vector keeps its buffer, so the chunk's pointer stays good.
    return chunks.emplace(key, std::move(converted)).first->second.chunk;
}

Mix_Chunk* SdlAudioBackend::ChunkFrom(const Mix_Chunk& whole, double startAt, float pitch, bool loop) {
    const std::size_t frameBytes = static_cast<std::size_t>(deviceChannels) * (SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    const std::size_t frames = whole.alen / frameBytes;
    // The chunk plays `pitch` seconds of its clip in each second of the device.
    const auto into = static_cast<std::size_t>(std::llround(startAt / pitch * deviceRate));
    const std::size_t from = std::min(frames, into) * frameBytes;
    Converted part;
    part.bytes.assign(whole.abuf + from, whole.abuf + frames * frameBytes);
    if (loop) part.bytes.insert(part.bytes.end(), whole.abuf, whole.abuf + from);
    if (part.bytes.empty()) return nullptr;
    part.chunk = Mix_QuickLoad_RAW(part.bytes.data(), static_cast<Uint32>(part.bytes.size()));
    if (part.chunk == nullptr) return nullptr;
    return parts.emplace_back(std::move(part)).chunk;
}

int SdlAudioBackend::ChannelFor(const std::string& group) {
    auto [it, added] = groupTags.emplace(group, static_cast<int>(groupTags.size()));
    const int tag = it->second;
    if (added) {
        const int first = tag * CHANNELS_PER_GROUP;
        const int total = first + CHANNELS_PER_GROUP;
        if (Mix_AllocateChannels(total) != total) return -1;
        channelVoices.resize(static_cast<std::size_t>(total), 0);
        while (channelFades.size() < channelVoices.size())
            channelFades.push_back(std::make_unique<ChannelFade>(deviceRate, deviceChannels));
        Mix_GroupChannels(first, total - 1, tag);
    }
    if (const int free = Mix_GroupAvailable(tag); free >= 0) return free;
    // Voice ids grow with every start, so the smallest one in the block is the oldest voice, even among voices
    // started in the same millisecond (where the mixer's own clock cannot tell them apart).
    const auto first = channelVoices.begin() + static_cast<std::ptrdiff_t>(tag) * CHANNELS_PER_GROUP;
    return static_cast<int>(std::min_element(first, first + CHANNELS_PER_GROUP) - channelVoices.begin());
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // Zero marks unused channels in the table, so searching for it would find one of those.
    if (voice == 0) return -1;
    const auto it = std::find(channelVoices.begin(), channelVoices.end(), voice);
    return it != channelVoices.end() ? static_cast<int>(it - channelVoices.begin()) : -1;
}

void SdlAudioBackend::ApplyMix(int channel, float volume, float pan) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Balance: the far side is turned down, the near side stays at full level; centred means no effect.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.5 gives left 128 and right 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * (p > 0.0f ? 1.0f - p : 1.0f)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (p < 0.0f ? 1.0f + p : 1.0f)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace OrcaWorks::Frontend
