#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "platform/storage/FileDescriptor.h"

namespace OrcaWorks::Platform {

namespace {

std::runtime_error Failure(const char* action, const std::string& path, const std::error_code& reason) {
    return std::runtime_error(std::string("Cannot ") + action + " '" + path + "': " + reason.message());
}

std::runtime_error Failure(const char* action, const std::string& path, int error) {
    return Failure(action, path, std::error_code(error, std::generic_category()));
}

// Returns 0 or the errno of the first failed write.
int WriteFully(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// Makes a rename inside `directory` durable. Best effort: the replace itself has already happened, and
// not every file system supports syncing a directory.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string ParentDirectory(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

}  // namespace

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::string& path, std::size_t maxBytes,
                                                   InputFile::Accept accept) {
    const std::string text = InputFile::Read(path, maxBytes, accept);
    return {text.begin(), text.end()};
}

void FileSystem::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = path + ".tmp-XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) throw Failure("write file", path, errno);

    int error = WriteFully(file.Get(), bytes);
    // The data must be on the disk before the rename makes it the file's content.
    if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
    if (error == 0) error = file.Close();
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw Failure("write file", path, error);
    }
    SyncDirectory(ParentDirectory(path));
}

void FileSystem::AppendToFile(const std::string& path, const std::string& bytes) {
    // Without O_NONBLOCK, opening a FIFO would wait for a reader; the kind of file is checked once it is open.
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.Get() < 0) {
        if (errno == ELOOP) throw std::runtime_error("Cannot append to '" + path + "': it is a link");
        // A FIFO without a reader.
        if (errno == ENXIO) throw std::runtime_error("Cannot append to '" + path + "': it is not a regular file");
        throw Failure("append to", path, errno);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) throw Failure("append to", path, errno);
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("Cannot append to '" + path + "': it is not a regular file");
    if (const int error = WriteFully(file.Get(), {bytes.begin(), bytes.end()}); error != 0)
        throw Failure("append to", path, error);
    if (const int error = file.Close(); error != 0) throw Failure("append to", path, error);
}

int FileSystem::RemoveStaleTemporaries(const std::string& directory) {
    static const std::regex temporaryName(R"(.+\.tmp-[A-Za-z0-9]{6})");
    int removed = 0;
    std::error_code error;
    if (IsLink(directory)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, temporaryName) || !entry.is_regular_file(error)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string FileSystem::KeepAside(const std::string& path, const std::string& suffix) {
    for (int number = 1;; ++number) {
        std::string aside = path + suffix + (number == 1 ? std::string() : "-" + std::to_string(number));
        // A hard link fails rather than replaces when the name is taken, unlike a rename.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: a rename, after making sure the name is free.
        std::error_code ignored;
        if (std::filesystem::exists(aside, ignored)) continue;
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        throw Failure("keep aside the file", path, errno);
    }
}

bool FileSystem::FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool FileSystem::IsLink(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored));
}

void FileSystem::DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw Failure("delete file", path, errno);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

void FileSystem::CreateDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw Failure("create directory", path, error);
    // An existing file in the way is reported as success by some standard libraries.
    if (!DirectoryExists(path)) throw Failure("create directory", path, EEXIST);
}

void FileSystem::DeleteDirectory(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
    if (!DirectoryExists(path)) throw Failure("delete directory", path, ENOTDIR);
    // A link to a directory is removed itself; what it points to is left alone.
    std::filesystem::remove_all(path, error);
    if (error) throw Failure("delete directory", path, error);
}

std::string FileSystem::Join(const std::string& a, const std::string& b) {
    const std::size_t start = b.find_first_not_of('/');
    const std::string tail = start == std::string::npos ? std::string() : b.substr(start);
    if (a.empty() || tail.empty()) return a.empty() ? tail : a;
    return a.back() == '/' ? a + tail : a + "/" + tail;
}

}  // namespace OrcaWorks::Platform
