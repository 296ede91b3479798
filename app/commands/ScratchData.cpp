/*
 * Gives a run its own temporary data directory and clears away those whose process has ended. The
 * constructor sweeps the temporary directory, makes the new folder and then points DataDirectory
 * at it; the destructor deletes the folder. The process id in the folder's name links the two
 * halves: RemoveStale reads it back and ProcessIsGone asks the system about it.
 */
#include "commands/ScratchData.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "platform/storage/DataDirectory.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

// Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as gone: EPERM means
// that it exists under another user. Text that is no positive pid_t gives false, so the folder
// stays; zero and negative numbers would address process groups.
bool ProcessIsGone(const std::string& pid) {
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(pid.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number <= 0 || number != static_cast<pid_t>(number)) return false;
    return ::kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH;
}

}  // namespace

ScratchData::ScratchData(const std::string& command) {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    RemoveStale(temporary);
    // A name nobody can guess and take first: mkdtemp never reuses what is there.
    std::string pattern =
        (temporary / ("trailknot-" + command + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Cannot make a scratch folder in " + temporary.string() + ": " + std::strerror(errno));
    // mkdtemp has replaced the X's inside pattern, so the real name is known only now.
    folder = pattern;
    Platform::DataDirectory::SetOverride(folder.string());
}

ScratchData::~ScratchData() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

int ScratchData::RemoveStale(const std::filesystem::path& directory) {
    // Group 1 is the process id: "trailknot-replay-4321-aB3xYz" gives 4321. The command part
    // matches lower-case letters only, so a command name with other characters would never be
    // swept.
    static const std::regex scratchName(R"(trailknot-[a-z]+-([0-9]+)(-[A-Za-z0-9]{6})?)");
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, scratchName) || !ProcessIsGone(match[1].str())) continue;
        // Only a real folder of ours: a link is not followed, another user's folder is theirs.
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        std::error_code ignored;
        if (std::filesystem::remove_all(entry.path(), ignored) > 0) ++removed;
    }
    return removed;
}

}  // namespace OrcaWorks::TrailKnot::App
