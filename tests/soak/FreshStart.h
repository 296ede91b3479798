// A start of the game as if the process had just begun: a new engine (and with it all the state the program shares)
// and an empty data directory, so that no run sees what an earlier one left behind.
#pragma once

#include <filesystem>

namespace OrcaWorks::TrailKnot::Soak {

class FreshStart {
public:
    // Points the game's data directory at `scratchDir`, which is emptied before every start and removed at the end.
    explicit FreshStart(std::filesystem::path scratchDir);
    ~FreshStart();
    FreshStart(const FreshStart&) = delete;
    FreshStart& operator=(const FreshStart&) = delete;

    // Ends whatever runs and starts afresh.
    void Begin();
    // Ends the run as the game ends, freeing what routines and tasks still hold.
    void End();
    // Frames ticked by every run ended so far: the work done, whatever the runs were.
    long long FramesRun() const { return framesRun; }

private:
    std::filesystem::path scratchDir;
    long long framesRun = 0;
};

}  // namespace OrcaWorks::TrailKnot::Soak
