// An open file descriptor that is closed on every way out of its scope.
#pragma once

#include <unistd.h>

#include <cerrno>

namespace OrcaWorks::Platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd_) : fd(fd_) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now and reports the error of close, which is where some file systems report a failed write.
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

}  // namespace OrcaWorks::Platform
