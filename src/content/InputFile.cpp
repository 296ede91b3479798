/*
 * Reads a whole file into memory up to a limit, turning the failures it checks for into an Error
 * that starts with the path.
 */
#include "content/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace OrcaWorks::TrailKnot::Content {

std::string InputFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) throw Error(name + ": cannot read the file: " + error.message());
    if (std::filesystem::is_directory(status)) throw Error(name + ": is a directory, not a file");
    // Devices and pipes are read too (a file given as /dev/stdin), within the same bound.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error(name + ": cannot read the file: " + std::strerror(errno));
    // The extra byte tells a full-sized file from a larger one: with a limit of 1048576, a read of
    // 1048577 bytes is refused.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case, so only
    // the bad bit counts as an error.
    if (in.bad()) throw Error(name + ": cannot read the file");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes)
        throw Error(name + ": the file is larger than " + std::to_string(maxBytes / 1024) + " KiB");
    return text;
}

std::size_t InputFile::TextStart(std::string_view text) {
    return text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
}

}  // namespace OrcaWorks::TrailKnot::Content
