/*
 * Works out the directory anew for each request, creates it if needed, and lets start-up test that
 * it can be written. The override and the saved listener are statics of the process, not part of
 * the engine's state, so they stay until cleared or replaced.
 */
#include "platform/storage/DataDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Platform {

namespace {

// A static inside a function is built on first use, so it is ready even if called while other
// globals are still being constructed.
std::optional<std::string>& Override() {
    static std::optional<std::string> path;
    return path;
}

std::function<void()>& SavedListener() {
    static std::function<void()> listener;
    return listener;
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::string Resolve() {
    if (Override()) return *Override();
    // A relative path is resolved against the current directory at each call, so a later change of
    // directory moves it; an override is fixed when it is set.
    if (auto path = Variable("TRAILKNOT_DATA_DIR")) return std::filesystem::absolute(*path).string();
#ifdef _WIN32
    if (auto appData = Variable("APPDATA")) return FileSystem::Join(*appData, DataDirectory::ProductName());
    throw std::runtime_error("Cannot find the data directory: neither TRAILKNOT_DATA_DIR nor APPDATA is set");
#else
    if (auto xdg = Variable("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return FileSystem::Join(*xdg, DataDirectory::ProductName());
    if (auto home = Variable("HOME"))
        return FileSystem::Join(FileSystem::Join(*home, ".local/share"), DataDirectory::ProductName());
    throw std::runtime_error(
        "Cannot find the data directory: none of TRAILKNOT_DATA_DIR, XDG_DATA_HOME and HOME is set");
#endif
}

}  // namespace

std::string DataDirectory::ProductName() { return "TrailKnot"; }

std::string DataDirectory::Get() {
    std::string path = Resolve();
    FileSystem::CreateDirectory(path);
    return path;
}

std::optional<std::string> DataDirectory::Problem() {
    try {
        const std::string directory = Get();
        // A name of its own, so that nothing already in the directory (a folder named like the probe) can make
        // a usable directory look unusable.
        std::string probe = FileSystem::Join(directory, ".write-test-XXXXXX");
        // mkstemp replaces the X's in place, so `probe` then holds the real name that DeleteFile
        // needs.
        const int fd = ::mkstemp(probe.data());
        if (fd < 0) throw std::runtime_error("Cannot write in '" + directory + "': " + std::strerror(errno));
        ::close(fd);
        FileSystem::DeleteFile(probe);
        return std::nullopt;
    } catch (const std::exception& e) {
        // Failures to resolve, create, write or delete end here as text, so start-up gets a reason
        // to show and not an exception.
        return std::string(e.what());
    }
}

void DataDirectory::SetOverride(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("The data directory override must not be empty");
    Override() = std::filesystem::absolute(path).string();
}

void DataDirectory::ClearOverride() { Override().reset(); }

void DataDirectory::SetSavedListener(std::function<void()> listener) { SavedListener() = std::move(listener); }

void DataDirectory::NotifySaved() {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (SavedListener()) SavedListener()();
}

}  // namespace OrcaWorks::Platform
