// A data directory of its own for a run that must not touch the player's save (a replay, a render): a fresh folder
// under the system's temporary directory, removed with everything in it when the run ends.
#pragma once

#include <filesystem>
#include <string>

namespace OrcaWorks::TrailKnot::App {

class ScratchData {
public:
    // Makes "trailknot-COMMAND-PID-XXXXXX" (six random letters or digits; mode 0700, never an existing folder)
    // and makes it the data directory. First removes the scratch folders that runs of ours left behind when they
    // were killed (their process is gone). Throws std::runtime_error when the folder cannot be made.
    explicit ScratchData(const std::string& command);
    ~ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

    // Removes from `directory` the folders named as ScratchData names them (or, as earlier versions did,
    // "trailknot-COMMAND-PID") that belong to this user and whose process no longer runs. Returns how many.
    static int RemoveStale(const std::filesystem::path& directory);

private:
    std::filesystem::path folder;
};

}  // namespace OrcaWorks::TrailKnot::App
