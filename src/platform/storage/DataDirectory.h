// Where the application keeps its own writable files (save file, preferences, screenshots).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace OrcaWorks::Platform {

class DataDirectory {
public:
    // The name of the product, used for the data directory and for keys derived from it.
    static std::string ProductName();

    // The data directory, created with its parents if missing. The first of these wins:
    //   1. the override set by code (the `--data-dir` flag),
    //   2. the environment variable TRAILKNOT_DATA_DIR,
    //   3. the platform convention: $XDG_DATA_HOME/TrailKnot, else $HOME/.local/share/TrailKnot
    //      (%APPDATA%\TrailKnot on Windows).
    // Empty variables count as unset, and a relative XDG_DATA_HOME is ignored as the convention demands.
    // Resolved on every call, so a changed override or environment takes effect at once.
    // Throws std::runtime_error when no location is known or the directory cannot be created.
    static std::string Get();

    // Why the data directory cannot be used (no location known, it cannot be created, or a file cannot be
    // written in it), or none when it can. Tries a small write, so it is meant for start-up, not every frame.
    static std::optional<std::string> Problem();

    // A relative path is made absolute against the current directory now. Throws std::invalid_argument
    // for an empty path.
    static void SetOverride(const std::string& path);
    static void ClearOverride();

    // Told each time the application has finished writing its saved state here (the save file, its own files,
    // the preferences), so that a platform keeping the directory elsewhere as well (the browser's database) can
    // copy it there. One listener, none by default; an empty function removes it.
    static void SetSavedListener(std::function<void()> listener);
    static void NotifySaved();
};

}  // namespace OrcaWorks::Platform
