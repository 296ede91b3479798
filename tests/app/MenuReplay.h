// Replays that start at the main menu on the three-character scenario level, and the taps they are made of.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"

namespace OrcaWorks::TrailKnot::App::MenuReplay {

inline Content::ReplayTap Button(double at, const std::string& name) {
    Content::ReplayTap tap;
    tap.at = at;
    tap.button = name;
    return tap;
}

inline Content::ReplayTap Cell(double at, int x, int y) {
    Content::ReplayTap tap;
    tap.at = at;
    tap.cell = Platform::Vector2Int(x, y);
    return tap;
}

inline Content::ReplayTap Screen(double at, float x, float y) {
    Content::ReplayTap tap;
    tap.at = at;
    tap.screen = Platform::Vector2(x, y);
    return tap;
}

// The report of `taps` played from the main menu until `until` seconds, on a scenario level.
inline nlohmann::json Play(std::vector<Content::ReplayTap> taps, double until,
                           const std::string& level = "one_group.json") {
    Content::ReplayFile replay;
    replay.levelPath = TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/" + level;
    replay.start = Content::ReplayStart::MainMenu;
    replay.taps = std::move(taps);
    replay.until = until;
    return ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
}

}  // namespace OrcaWorks::TrailKnot::App::MenuReplay
