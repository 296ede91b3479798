/*
 * Converts between WAV bytes and AudioClip; reading takes 16-bit PCM in one or two channels. Read
 * loads a file of limited size and passes the bytes to Parse, which walks the chunks after the
 * 12-byte header, takes the format from one and returns at the first data chunk. Encode writes the
 * same layout with a fixed 44-byte header. Numbers are little-endian, put together and split byte
 * by byte, so the host's own byte order does not matter.
 */
#include "platform/audio/WavFile.h"

#include <cstring>
#include <filesystem>

#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Platform {

namespace {
constexpr int PCM_FORMAT = 1;
constexpr int BITS_PER_SAMPLE = 16;

// There is no bounds check here or in ReadU16: the caller makes sure the bytes are there.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool HasTag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}
void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::shared_ptr<AudioClip> WavFile::Read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = FileSystem::ReadAllBytes(path, MAX_BYTES, InputFile::Accept::RegularFile);
    } catch (const std::runtime_error& e) {
        // Loading failures of this kind come out as Error, the type Parse throws.
        throw Error(e.what());
    }
    return Parse(bytes, std::filesystem::path(path).stem().string(), path);
}

std::shared_ptr<AudioClip> WavFile::Parse(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                          const std::string& source) {
    const auto fail = [&source](const std::string& what) { return Error("Sound file '" + source + "': " + what); };
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) throw fail("not a RIFF WAVE file");
    int channels = 0, rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Comparing with the bytes left avoids a sum that could overflow, and the loop condition
        // keeps the subtraction from going below zero.
        if (size > bytes.size() - body) throw fail("chunk runs past the end of the file (truncated?)");
        if (HasTag(bytes, at, "fmt ")) {
            // 16 bytes reach through the bit depth at offset 14, the last field read.
            if (size < 16) throw fail("format chunk too short");
            const int format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = static_cast<int>(ReadU32(bytes, body + 4));
            const int bits = ReadU16(bytes, body + 14);
            if (format != PCM_FORMAT || bits != BITS_PER_SAMPLE)
                throw fail("only 16-bit PCM is supported (format " + std::to_string(format) + ", " +
                           std::to_string(bits) + " bits)");
            if (channels < 1 || channels > 2) throw fail(std::to_string(channels) + " channels (1 or 2 supported)");
            // A rate too big for int turns negative in the cast and is refused here too.
            if (rate < 8000 || rate > 192000) throw fail("sample rate " + std::to_string(rate) + " out of range");
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) throw fail("data before the format chunk");
            // Keeps whole frames only: 10 bytes of stereo are 5 samples, cut to 4. The format
            // check has already ruled out 0 channels, so the division holds.
            const std::size_t count =
                size / 2 / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
            if (samples.empty()) throw fail("no samples");
            return std::make_shared<AudioClip>(name, rate, channels, std::move(samples));
        }
        // A 5-byte chunk moves on by 6. If the last pad byte is absent, the loop just ends.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto dataSize = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataSize);
    PutTag(b, "RIFF");
    // The size counts what follows this field: 4 bytes of WAVE tag, 24 of format chunk, 8 of data
    // chunk header, then the samples.
    PutU32(b, 36 + dataSize);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, PCM_FORMAT);
    PutU16(b, channels);
    PutU32(b, rate);
    // Bytes per second: 44100 stereo frames make 176400.
    PutU32(b, rate * channels * 2);
    PutU16(b, static_cast<std::uint16_t>(channels * 2));
    PutU16(b, BITS_PER_SAMPLE);
    PutTag(b, "data");
    PutU32(b, dataSize);
    for (std::int16_t s : clip.Samples()) PutU16(b, static_cast<std::uint16_t>(s));
    return b;
}

}  // namespace OrcaWorks::Platform
