// Reads and writes clips as RIFF WAVE files of 16-bit PCM, the form the shipped clips are stored in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Platform {

class WavFile {
public:
    // A file that cannot be used: the message names the file and what is wrong with it.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Room for minutes of stereo music; bounds what a device or a mistaken file (/dev/zero) can make a read take.
    static constexpr std::size_t MAX_BYTES = std::size_t{16} << 20;

    // The clip in the regular file at `path`, named after the file's stem. Throws Error for a missing, truncated,
    // corrupt or larger file, a device or a pipe, and for any encoding but 16-bit PCM with one or two channels.
    static std::shared_ptr<AudioClip> Read(const std::string& path);
    // The clip from a file's bytes; `source` names it in messages.
    static std::shared_ptr<AudioClip> Parse(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                            const std::string& source);
    // The file's bytes for `clip`.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
};

}  // namespace OrcaWorks::Platform
