// Reads the text of a file the game takes in: named on the command line, in the content folder or in the data
// directory. Every such read is bounded, so that a device or a mistaken path (/dev/zero, a log) costs nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/InputError.h"

namespace OrcaWorks::Platform {

class InputFile {
public:
    // Larger than any level, text grid, replay or settings file within the documented limits.
    static constexpr std::size_t MAX_BYTES = 1 << 20;
    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

    // "PATH: why the file cannot be used"; every reader wraps it in its own error.
    class Error : public InputError {
    public:
        using InputError::InputError;
    };

    // What may stand at the path besides a regular file.
    enum class Accept {
        // Devices and pipes too: a file the user names, such as /dev/stdin.
        AnyFile,
        // A regular file, or a link to one: the files the game finds on its own in the content folder. A FIFO
        // there would block the game for ever and a device is never content.
        RegularFile,
        // A regular file that is not a link either: the data directory's own files, so that nothing read from
        // it comes from elsewhere.
        RegularFileNoLink,
    };

    InputFile() = delete;

    // The bytes of the file at `path`, at most `maxBytes` of them. Throws Error for a missing or unreadable
    // file, a directory, what `accept` refuses and a larger file.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes = MAX_BYTES,
                            Accept accept = Accept::AnyFile);
    // The offset of the text after a leading UTF-8 byte-order mark, if there is one.
    static std::size_t TextStart(std::string_view text);
    // The offset of the first NUL byte, which no text file holds, or npos.
    static std::size_t NulOffset(std::string_view text) { return text.find('\0'); }
};

}  // namespace OrcaWorks::Platform
