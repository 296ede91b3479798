// trailknot_tap_points LEVEL --width W --height H: where a player's taps land on a W x H screen as the game frames
// LEVEL after a new game, printed as JSON: {"width", "height", "play": [x, y] (the main menu's Play button),
// "playSettleSeconds" (how long after the button shows it takes a press), "cells": [{"cell": [x, y], "screen":
// [x, y]}, ...]}; screen points in pixels, origin bottom-left. The browser test turns a replay's cells into pointer
// positions with it, so that its taps go where the game would put them.
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "commands/ScratchData.h"
#include "content/LevelInput.h"
#include "flow/LevelSystem.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/log/Log.h"
#include "session/GameSession.h"
#include "session/VisibleButtons.h"

namespace {

using namespace OrcaWorks;
using namespace OrcaWorks::TrailKnot;
using Platform::Vector2;

constexpr int POINTER_ID = 0;
constexpr double MENU_SECONDS = 10.0;  // the opening screen hands over to the menu well within this

std::optional<int> PositiveWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 4096) return std::nullopt;
    return value;
}

nlohmann::json Point(Vector2 point) { return nlohmann::json::array({point.x, point.y}); }

struct MenuPlay {
    Platform::Button* button = nullptr;
    double settleSeconds = 0.0;  // from the frame the button shows to the first that takes a press (the menu appears)
};

// The Play button once the main menu takes a press; none when it never did.
MenuPlay PlayButtonOnTheMenu(Session::GameSession& session) {
    std::optional<double> shown;
    for (double waited = 0.0; waited < MENU_SECONDS; waited += Platform::Engine::FIXED_DELTA_TIME) {
        if (Platform::Button* play = Session::VisibleButtons::Find("Play")) {
            if (!shown) shown = waited;
            if (Session::VisibleButtons::TakesAPressNow(*play)) return {play, waited - *shown};
        }
        session.Tick();
    }
    return {};
}

int Run(const std::string& levelPath, int width, int height) {
    Platform::Screen::SetSize(width, height);
    const Content::LoadedLevel level = Content::LoadLevelInput(levelPath);
    // A new game plays the list's second level, and play loops back to the start of the loop: the level at every
    // place, as a replay from the menu has it.
    std::vector<std::shared_ptr<Systems::LevelData>> levels(Systems::LevelSystem::LOOP_LEVEL_INDEX + 1, level.data);
    Session::GameSession session(levels, 1, Session::GameSession::Start::MainMenu);
    const MenuPlay play = PlayButtonOnTheMenu(session);
    if (play.button == nullptr) {
        std::cerr << "trailknot_tap_points: the main menu never offered Play\n";
        return 1;
    }
    const Vector2 playPoint = Session::VisibleButtons::ScreenPointOf(*play.button);
    Platform::TouchInput::Current().QueuePointerDown(POINTER_ID, playPoint);
    session.Tick();
    Platform::TouchInput::Current().QueuePointerUp(POINTER_ID, playPoint);
    if (!session.RunUntilReady() || session.Board() == nullptr) {
        std::cerr << "trailknot_tap_points: " << levelPath << ": the level did not become ready after Play\n";
        return 1;
    }
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& [at, cell] : session.Board()->GetGridElements())
        if (cell.Get() != nullptr)
            cells.push_back({{"cell", {at.x, at.y}}, {"screen", Point(session.ScreenPointOfCell(*cell.Get()))}});
    const nlohmann::json points{{"width", width},
                                {"height", height},
                                {"play", Point(playPoint)},
                                {"playSettleSeconds", play.settleSeconds},
                                {"cells", cells}};
    std::cout << points.dump() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<int> width, height;
    std::optional<std::string> level;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--width" || args[i] == "--height") && i + 1 < args.size()) {
            (args[i] == "--width" ? width : height) = PositiveWhole(args[i + 1]);
            if (!(args[i] == "--width" ? width : height)) {
                std::cerr << "trailknot_tap_points: " << args[i] << " takes a whole number of pixels, 1 to 4096\n";
                return 2;
            }
            ++i;
        } else if (!level && !args[i].starts_with("--")) {
            level = args[i];
        } else {
            std::cerr << "usage: trailknot_tap_points LEVEL --width W --height H\n";
            return 2;
        }
    }
    if (!level || !width || !height) {
        std::cerr << "usage: trailknot_tap_points LEVEL --width W --height H\n";
        return 2;
    }
    Platform::Log::SetConsoleEnabled(false);
    try {
        // The menu and the level save as they would for a player: into a folder of their own, removed at the end.
        const TrailKnot::App::ScratchData scratch("tap-points");
        const int status = Run(*level, *width, *height);
        Platform::Engine::Current().Quit();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "trailknot_tap_points: " << e.what() << '\n';
        return 2;
    }
}
