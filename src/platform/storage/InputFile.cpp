#include "platform/storage/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/storage/FileDescriptor.h"

namespace OrcaWorks::Platform {

namespace {
std::string Reason(int error) { return std::strerror(error); }

std::string SizeText(std::size_t bytes) {
    return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " bytes";
}
}  // namespace

std::string InputFile::Read(const std::filesystem::path& path, std::size_t maxBytes, Accept accept) {
    const std::string name = path.string();
    int flags = O_RDONLY | O_CLOEXEC;
    // Opening a FIFO without a writer would wait for one; the kind of file is checked once it is open.
    if (accept != Accept::AnyFile) flags |= O_NONBLOCK;
    if (accept == Accept::RegularFileNoLink) flags |= O_NOFOLLOW;
    const FileDescriptor file(::open(path.c_str(), flags));
    if (file.Get() < 0) {
        if (errno == ELOOP && accept == Accept::RegularFileNoLink)
            throw Error(name + ": is a link; only a file of its own is read here");
        throw Error(name + ": cannot read the file: " + Reason(errno));
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) throw Error(name + ": cannot read the file: " + Reason(errno));
    if (S_ISDIR(status.st_mode)) throw Error(name + ": is a directory, not a file");
    if (accept != Accept::AnyFile && !S_ISREG(status.st_mode))
        throw Error(name + ": is a device or a pipe, not a file");
    // Read until the end or one byte past the bound, so that a device without an end (/dev/zero) is bound too.
    const std::size_t bound = maxBytes + 1;
    const std::size_t expected = S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : bound;
    std::string text(std::min(expected, bound), '\0');
    std::size_t filled = 0;
    for (;;) {
        // A file that grows while it is read, or a device, takes more room, up to the bound.
        if (filled == text.size()) {
            if (text.size() == bound) break;
            text.resize(std::min(bound, text.size() * 2));
        }
        const ssize_t n = ::read(file.Get(), text.data() + filled, text.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Error(name + ": cannot read the file: " + Reason(errno));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > maxBytes) throw Error(name + ": the file is larger than " + SizeText(maxBytes));
    text.resize(filled);
    return text;
}

std::size_t InputFile::TextStart(std::string_view text) {
    return text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
}

}  // namespace OrcaWorks::Platform
