// Replays that start at the main menu on the three-character scenario level, and the taps they are made of.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::Session::MenuReplay {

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

// The report of `taps` played from the main menu until `until` seconds, on `scenario` (a file of
// tests/session/scenarios) at every place of the level list.
inline nlohmann::json Play(std::vector<Content::ReplayTap> taps, double until,
                           const std::string& scenario = "one_group.json") {
    Content::ReplayFile replay;
    replay.levelPath = TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/" + scenario;
    replay.start = Content::ReplayStart::MainMenu;
    replay.taps = std::move(taps);
    replay.until = until;
    return ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
}

}  // namespace OrcaWorks::TrailKnot::Session::MenuReplay
