// Reads and writes clips as RIFF WAVE files of 16-bit PCM, the form the shipped clips are stored in.
#pragma once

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

    // The clip in `path`, named after the file's stem. Throws Error for a missing, truncated or corrupt file
    // and for any encoding but 16-bit PCM with one or two channels.
    static std::shared_ptr<AudioClip> Read(const std::string& path);
    // The clip from a file's bytes; `source` names it in messages.
    static std::shared_ptr<AudioClip> Parse(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                            const std::string& source);
    // The file's bytes for `clip`.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
};

}  // namespace OrcaWorks::Platform
