// Reads the text of a file named on the command line or in another file, refusing what cannot be text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OrcaWorks::TrailKnot::Content {

class InputFile {
public:
    // Larger than any level, text grid or replay within the documented limits; bounds what a device or a
    // mistaken path (/dev/zero, a log) can make a reader take in.
    static constexpr std::size_t MAX_BYTES = 1 << 20;
    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

    // "PATH: why the file cannot be used"; every reader wraps it in its own error.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    InputFile() = delete;

    // The bytes of the regular file at `path`, at most `maxBytes` of them. Throws Error for a missing or
    // unreadable file, a directory or another file that is not regular, and a larger file.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes = MAX_BYTES);
    // The offset of the text after a leading UTF-8 byte-order mark, if there is one.
    static std::size_t TextStart(std::string_view text);
    // The offset of the first NUL byte, which no text file holds, or npos.
    static std::size_t NulOffset(std::string_view text) { return text.find('\0'); }
};

}  // namespace OrcaWorks::TrailKnot::Content
