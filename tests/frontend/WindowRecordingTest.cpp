// A session played in a real window through the mouse, recorded as `play --record` records it, and played back
// headless from the file: the replay must reach the same result at the same time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "drawing/Letterbox.h"
#include "drawing/Painter.h"
#include "frontend/SdlWindow.h"
#include "frontend/WindowPainter.h"
#include "persistence/SaveSystem.h"
#include "platform/camera/Screen.h"
#include "session/FrameLoop.h"
#include "session/GameSession.h"
#include "session/GameWatch.h"
#include "session/ReplayRunner.h"
#include "session/SessionRecording.h"
#include "session/VisibleButtons.h"
#include "support/FrameworkTest.h"
#include "ui/GameOpenLoading.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using namespace Platform;
using nlohmann::json;

const std::string LEVELS = TRAILKNOT_SOURCE_DIR "/content/levels/";
constexpr std::uint64_t SEED = 1;

// The real time between frames as a busy machine gives it: uneven, now and then a stall longer than the game
// makes up.
constexpr std::array<double, 9> FRAME_SECONDS = {1 / 60.0, 1 / 75.0, 1 / 50.0, 1 / 144.0, 1 / 60.0,
                                                 1 / 30.0, 1 / 61.0, 1 / 59.0, 0.4};

// The play command's frame, over a real window on the invisible dummy driver: the window's events, the game in
// the fixed steps the real time passed holds (uneven frames, given here rather than measured, so the test is
// quick and the same each run), the recording written when the level ends. The script presses the mouse at
// window pixels, so every press goes through the window's own mapping onto the logical screen.
class ScriptedWindowSession {
public:
    ScriptedWindowSession(const std::vector<Content::LoadedLevel>& levels, const std::filesystem::path& file)
        : session(LevelData(levels), SEED, Session::GameSession::Start::MainMenu), recording(file, SEED, levels) {}

    void Frame() {
        // The script plays with the mouse alone, which the window queues into the touch input: no keys to hand on.
        window.PollEvents();
        // What is shown changes nothing in the game, so only every so often is it drawn, to keep the test quick.
        Drawing::Painter* shown = frames % 60 == 0 ? &painter : nullptr;
        const Session::FrameResult result = loop.Frame(FRAME_SECONDS[frames++ % FRAME_SECONDS.size()], {}, shown);
        const bool over = result.outcome != Session::LevelOutcome::Playing;
        if (over && !ended) {
            ended = result.outcome == Session::LevelOutcome::Won ? "won" : "failed";
            recording.Write(*ended);
        }
        if (!over) ended.reset();
    }
    // Frames until `done` holds; false when it did not within a minute of frames.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3600 && !done(); ++i) Frame();
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The mouse pressed at a screen point, held for `holdFrames` frames, moved through `sweep` a point a frame
    // and let go.
    void Press(Vector2 screen, int holdFrames, const std::vector<Vector2>& sweep = {}) {
        ++presses;
        Push(SDL_MOUSEBUTTONDOWN, screen);
        Frames(1 + holdFrames);
        for (const Vector2& point : sweep) {
            Push(SDL_MOUSEMOTION, point);
            Frame();
        }
        Push(SDL_MOUSEBUTTONUP, sweep.empty() ? screen : sweep.back());
        Frame();
    }
    void PressButton(const std::string& name, int holdFrames = 3) {
        // A player waits for the opening screen and the curtain to go.
        ASSERT_TRUE(RunUntil([&] {
            return Session::VisibleButtons::Find(name) != nullptr && !Session::GameSession::IsCurtainUp() &&
                   Engine::Current().Scenes().FindComponent<UI::GameOpenLoading>() == nullptr;
        })) << name;
        Press(Session::VisibleButtons::ScreenPointOf(*Session::VisibleButtons::Find(name)), holdFrames);
    }
    Vector2 Cell(int x, int y) const {
        return session.ScreenPointOfCell(*session.Board()->GetGridElements().at({x, y}).Get());
    }

    Session::GameSession& Game() { return session; }
    const Session::GameWatch& States() const { return states; }
    std::optional<std::string> ended;  // how the level in play ended, until the next one starts
    int presses = 0;

private:
    static std::vector<std::shared_ptr<Systems::LevelData>> LevelData(const std::vector<Content::LoadedLevel>& levels) {
        std::vector<std::shared_ptr<Systems::LevelData>> list;
        for (const auto& level : levels) list.push_back(level.data);
        return list;
    }

    // A mouse event at the pixel of the window (at its first size) that shows `screen`.
    static void Push(Uint32 type, Vector2 screen) {
        const Drawing::Letterbox box({static_cast<float>(Frontend::SdlWindow::DEFAULT_WIDTH),
                                      static_cast<float>(Frontend::SdlWindow::DEFAULT_HEIGHT)},
                                     {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
        const Rect picture = box.PictureRect();
        const float scale = picture.width / static_cast<float>(Screen::Width());
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(picture.x + screen.x * scale);
        const int y = static_cast<int>(picture.y + (static_cast<float>(Screen::Height()) - screen.y) * scale);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    Session::GameWatch states;  // listens from before the session boots, as in a replay
    Frontend::SdlWindow window{"Trail Knot recording test"};
    Session::GameSession session;
    Session::SessionRecording recording;
    Session::FrameLoop loop{session};
    Frontend::WindowPainter painter{window};
    std::size_t frames = 0;
};

class WindowRecordingTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The phone's screen in a window half its size: a press lands on the logical screen, not at its pixel.
        Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    }

    // The states entered from `from` on, with their times since `from`.
    static json StatesSince(const Session::GameWatch& watch, double from) {
        json states = json::array();
        for (const auto& s : watch.States())
            if (s.at >= from) states.push_back({{"state", s.state}, {"at", s.at - from}});
        return states;
    }
};

TEST_F(WindowRecordingTest, ALevelPlayedInTheWindowReplaysFromItsRecordingToTheSameEndAtTheSameTime) {
    const std::vector<Content::LoadedLevel> levels = {Content::LevelLoader::Load(LEVELS + "warmup.json"),
                                                      Content::LevelLoader::Load(LEVELS + "warmup.json"),
                                                      Content::LevelLoader::Load(LEVELS + "drone.json")};
    const std::filesystem::path file = TempDir() / "played.replay.json";
    json live;
    double droneReady = 0.0;
    {
        ScriptedWindowSession play(levels, file);
        // The menu, then a first level won, so that the recorded one comes after a level and its won screen.
        play.PressButton("Play");
        ASSERT_TRUE(play.RunUntil([&] { return play.Game().IsReady() && !Session::GameSession::IsCurtainUp(); }));
        for (const auto& [x, y] : {std::pair{2, 3}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {3, 3}}) {
            play.Frames(20);
            play.Press(play.Cell(x, y), 2);
        }
        ASSERT_TRUE(play.RunUntil([&] { return play.ended.has_value(); }));
        ASSERT_EQ(play.ended, "won");
        play.PressButton("Next");

        // The drone level: a press the fading curtain takes, a long hold, a sweep and taps of other colours
        // while the drone cages at random, then the level given up through two buttons held a while (a button
        // acts when it is let go).
        ASSERT_TRUE(play.RunUntil([&] { return play.Game().IsReady(); }));
        droneReady = play.States().States().back().at;
        ASSERT_TRUE(Session::GameSession::IsCurtainUp());
        play.Frames(4);
        play.Press(play.Cell(0, 2), 1);
        ASSERT_TRUE(play.RunUntil([] { return !Session::GameSession::IsCurtainUp(); }));
        play.Frames(20);
        const int pressesBefore = play.presses;
        play.Press(play.Cell(0, 2), 25);
        play.Frames(40);
        play.Press(play.Cell(1, 2), 2, {play.Cell(2, 2), play.Cell(3, 2), play.Cell(3, 1)});
        for (const auto& [x, y] : {std::pair{2, 2}, {3, 2}}) {
            play.Frames(45);
            play.Press(play.Cell(x, y), 3);
        }
        play.Frames(30);
        play.PressButton("QuitLevel", 10);
        play.PressButton("Quit", 15);
        ASSERT_TRUE(play.RunUntil([&] { return play.ended.has_value(); }));
        live = {{"result", *play.ended},
                {"states", StatesSince(play.States(), droneReady)},
                {"presses", play.presses - pressesBefore}};
    }
    ASSERT_EQ(live["result"], "failed") << live.dump();

    const Content::ReplayFile recorded = Content::ReplayFileReader::Read(file.string());
    EXPECT_EQ(std::filesystem::path(recorded.levelPath), std::filesystem::path(LEVELS + "drone.json"));
    EXPECT_EQ(recorded.seed, SEED);
    EXPECT_EQ(recorded.expect, "failed");
    EXPECT_EQ(recorded.taps.size(), live["presses"]) << "the press the curtain took is not in the file";
    EXPECT_EQ(recorded.taps[1].sweepScreen.size(), 3u);
    EXPECT_EQ(recorded.taps[1].sweepAt.size(), 3u);
    EXPECT_GT(*recorded.taps[0].release, recorded.taps[0].at + 0.3) << "the long hold";

    // A fresh start, as `trailknot replay` runs it.
    RestartApplication();
    Systems::SaveSystem::DeleteSave();
    Systems::SaveSystem::DeleteBackup();
    const json report = Session::ReplayRunner::Run(recorded, Content::LevelLoader::Load(recorded.levelPath).data);
    EXPECT_EQ(report["result"], live["result"]) << report.dump();
    EXPECT_NEAR(report["endedAt"].get<double>(), live["states"].back()["at"].get<double>(), 1e-6);
    json replayed = json::array();
    for (const json& state : report["states"])
        if (state["at"].get<double>() >= 0.0) replayed.push_back(state);
    ASSERT_EQ(replayed.size(), live["states"].size()) << report.dump() << "\n" << live.dump();
    for (std::size_t i = 0; i < replayed.size(); ++i) {
        EXPECT_EQ(replayed[i]["state"], live["states"][i]["state"]);
        EXPECT_NEAR(replayed[i]["at"].get<double>(), live["states"][i]["at"].get<double>(), 1e-6);
    }
    std::vector<std::string> outcomes;
    for (const json& tap : report["taps"]) outcomes.push_back(tap["outcome"]);
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), "target"), outcomes.end()) << report.dump();
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), "waiting"), outcomes.end()) << report.dump();
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
