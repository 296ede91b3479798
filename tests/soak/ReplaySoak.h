// Plays every shipped replay once a round and holds each to the result it records and to the report it gave in
// the first round: the same input must give the same game every time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FreshStart.h"
#include "SoakFindings.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"

namespace OrcaWorks::TrailKnot::Soak {

class ReplaySoak {
public:
    // Reads every "*.replay.json" of `replayDir` and its level; an unreadable one is refused with the reader's
    // located error.
    explicit ReplaySoak(const std::filesystem::path& replayDir);

    std::size_t Count() const { return replays.size(); }
    // Plays each replay from a fresh start; returns how many ended as recorded and as in the first round.
    std::size_t PlayRound(int round, FreshStart& start, SoakFindings& findings);

private:
    struct Entry {
        std::string name;
        Content::ReplayFile replay;
        Content::LoadedLevel level;
        nlohmann::json firstReport;  // null until the first round
    };

    std::vector<Entry> replays;
};

}  // namespace OrcaWorks::TrailKnot::Soak
