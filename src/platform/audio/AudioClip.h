// A sound in memory: 16-bit PCM frames, interleaved when there is more than one channel.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace OrcaWorks::Platform {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name(std::move(name)), sampleRate(sampleRate), channels(channels), samples(std::move(samples)) {}

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    // Seconds at the clip's own rate.
    double Length() const {
        return sampleRate > 0 ? static_cast<double>(FrameCount()) / static_cast<double>(sampleRate) : 0.0;
    }

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
};

}  // namespace OrcaWorks::Platform
