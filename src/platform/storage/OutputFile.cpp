/*
 * Decides where a command's result goes and writes it there. Resolve sorts a path into the
 * standard output or a file, or throws Refused; the constructor runs it for the early check, and
 * Write runs it again and acts on that second answer alone. Files go through
 * FileSystem::WriteAllBytes, the standard output through the caller's stream.
 */
#include "platform/storage/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Platform {

namespace {

enum class TargetKind { File, StandardOutput };

struct Target {
    TargetKind kind;
    std::string filePath;  // for a file: the path, or the file a link points to
};

OutputFile::Refused Refusal(const std::string& path, const std::string& reason) {
    return OutputFile::Refused(path + ": " + reason + "; give a file's path, or " + OutputFile::STANDARD_OUTPUT +
                               " for the standard output");
}

const char* NameOfKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Device and inode together identify a file, so any name that leads to the standard output
// matches, whatever its spelling.
bool IsStandardOutputFile(const struct stat& file) {
    struct stat standardOutput {};
    return ::fstat(STDOUT_FILENO, &standardOutput) == 0 && standardOutput.st_dev == file.st_dev &&
           standardOutput.st_ino == file.st_ino;
}

// A new file needs a folder to go in, one we may write.
void CheckFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "frame.png" has no parent part and goes into the working directory.
    if (folder.empty()) folder = ".";
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) throw Refusal(path, "no folder " + folder);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw Refusal(path, "cannot write in " + folder + " (" + std::strerror(errno) + ")");
}

Target Resolve(const std::string& path) {
    if (path == OutputFile::STANDARD_OUTPUT) return {TargetKind::StandardOutput, {}};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) throw Refusal(path, std::strerror(errno));
        struct stat link {};
        // stat follows links and lstat does not: when only lstat succeeds, the path is a link
        // whose target is missing.
        if (::lstat(path.c_str(), &link) == 0) throw Refusal(path, "a link to nothing");
        CheckFolderOf(path);
        return {TargetKind::File, path};
    }
    // Must come before the regular-file test, which would refuse a pipe, and before the file case,
    // where a rename would detach redirected output from its name.
    if (IsStandardOutputFile(status)) return {TargetKind::StandardOutput, {}};
    if (!S_ISREG(status.st_mode)) throw Refusal(path, std::string(NameOfKind(status.st_mode)) + ", not a regular file");
    std::error_code error;
    // WriteAllBytes renames over the path it gets, so links are resolved first; otherwise the link
    // itself would be replaced.
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) throw Refusal(path, error.message());
    return {TargetKind::File, file.string()};
}

}  // namespace

// The kind is resolved from the member `path`, which is declared first and so already holds the
// moved text.
OutputFile::OutputFile(std::string path_)
    : path(std::move(path_)), toStandardOutput(Resolve(path).kind == TargetKind::StandardOutput) {}

void OutputFile::Write(const std::vector<std::uint8_t>& bytes, std::ostream& standardOutput) const {
    const Target target = Resolve(path);
    if (target.kind == TargetKind::File) {
        FileSystem::WriteAllBytes(target.filePath, bytes);
        return;
    }
    standardOutput.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when flushed; the test also catches an error left by the write
    // above.
    if (!standardOutput.flush()) throw std::runtime_error("Cannot write to the standard output");
}

}  // namespace OrcaWorks::Platform
