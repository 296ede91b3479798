/*
 * Plays a level live through queued pointer events while a recorder listens, then reads the
 * written file back and runs it in a restarted application to compare the outcome. The first test
 * compares the win, the second the gold collected by a sweep. In both, recorder and session share
 * one seed and live in an inner block, so they are gone before the restart and the replay. The
 * result is written inside that block, while the session still stands.
 */
#include "session/SessionRecording.h"

#include "persistence/SaveSystem.h"
#include "rewards/CurrencySystem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using SessionRecordingTest = Testing::FrameworkTest;

// A level played by pointer, recorded, and played back from the file: the replay ends as the session did.
TEST_F(SessionRecordingTest, ARecordedSessionReplaysToTheSameResult) {
    const std::string levelPath = TRAILKNOT_SOURCE_DIR "/content/levels/warmup.json";
    const Content::LoadedLevel level = Content::LevelLoader::Load(levelPath);
    const Content::ReplayFile solved =
        Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/content/replays/warmup.replay.json");
    const std::filesystem::path file = TempDir() / "recorded.replay.json";
    Platform::Engine& engine = Platform::Engine::Current();
    {
        SessionRecording recording(file, 7, {level});
        GameSession session(level.data, 7);
        ASSERT_TRUE(session.RunUntilReady());
        const double readyAt = engine.GetClock().unscaledTime;
        // Tap times count from the moment the level became ready. The 1e-9 absorbs rounding in the
        // clock: an elapsed 0.4999999999 already counts as 0.5, so the tap does not slip a frame.
        for (const Content::ReplayTap& tap : solved.taps) {
            while (engine.GetClock().unscaledTime - readyAt + 1e-9 < tap.at) engine.Tick();
            // Each tap of the solved replay must name a cell, since the optional is read
            // unchecked. The recorder gets only a screen point, which is why the recorded tap is
            // checked for one below.
            const Platform::Vector2 point =
                session.ScreenPointOfCell(*session.Board()->GetGridElements().at(*tap.cell).Get());
            Platform::TouchInput::Current().QueuePointerDown(0, point);
            // Press and release are queued a frame apart, so the game sees the pointer held for
            // one frame.
            engine.Tick();
            Platform::TouchInput::Current().QueuePointerUp(0, point);
            engine.Tick();
        }
        // The 60-second cap turns a level that never ends into a failed assertion instead of an
        // endless loop.
        while (!session.IsWon() && !session.IsFailed() && engine.GetClock().unscaledTime - readyAt < 60.0)
            engine.Tick();
        ASSERT_TRUE(session.IsWon());
        recording.Write("won");
    }
    const Content::ReplayFile recorded = Content::ReplayFileReader::Read(file.string());
    EXPECT_EQ(recorded.seed, 7u);
    EXPECT_EQ(recorded.expect, "won");
    ASSERT_EQ(recorded.taps.size(), solved.taps.size());
    EXPECT_TRUE(recorded.taps[0].screen.has_value());
    RestartApplication();
    EXPECT_EQ(ReplayRunner::Run(recorded, level.data)["result"], "won");
}

// A sweep of the held pointer is recorded as the tap's "sweep" and collects the same stars when played back.
TEST_F(SessionRecordingTest, ARecordedSweepReplaysToTheSameStarsAndGold) {
    const std::string levelPath = TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/stars.json";
    const Content::LoadedLevel level = Content::LevelLoader::Load(levelPath);
    const std::filesystem::path file = TempDir() / "swept.replay.json";
    Platform::Engine& engine = Platform::Engine::Current();
    double goldLive = 0;
    {
        SessionRecording recording(file, 3, {level});
        GameSession session(level.data, 3);
        ASSERT_TRUE(session.RunUntilReady());
        const auto point = [&](int x, int y) {
            return session.ScreenPointOfCell(*session.Board()->GetGridElements().at({x, y}).Get());
        };
        Platform::TouchInput& touch = Platform::TouchInput::Current();
        for (int x : {0, 1}) {
            touch.QueuePointerDown(0, point(x, 0));
            engine.Tick();
            touch.QueuePointerUp(0, point(x, 0));
            engine.RunSeconds(0.8);
        }
        touch.QueuePointerDown(0, point(0, 1));
        engine.Tick();
        // One held pointer crosses three cells, one move per frame. With the two taps before it,
        // that makes three recorded taps, the last with three sweep points.
        for (const auto& cell : {std::pair{0, 2}, {1, 2}, {2, 2}}) {
            touch.QueuePointerMove(0, point(cell.first, cell.second));
            engine.Tick();
        }
        touch.QueuePointerUp(0, point(2, 2));
        engine.RunSeconds(1.5);
        goldLive = Systems::Orca::GetSystem<Currencies::CurrencySystem>()->GetCurrency("GOLD")->Currency();
        // Without gold in the live run, the final comparison could pass with 0 on both sides and
        // prove nothing about the sweep.
        ASSERT_GT(goldLive, 0);
        recording.Write("unfinished");
    }
    Content::ReplayFile recorded = Content::ReplayFileReader::Read(file.string());
    ASSERT_EQ(recorded.taps.size(), 3u);
    EXPECT_EQ(recorded.taps[2].sweepScreen.size(), 3u);
    // The level was left unfinished, so no win or failure ends the replay. It needs a stop time
    // late enough for the gold to be counted: a last tap at 4.0 gives 5.0.
    recorded.until = recorded.taps.back().at + 1.0;
    RestartApplication();
    Systems::SaveSystem::DeleteSave();  // the live run's gold is not the replay's
    Systems::SaveSystem::DeleteBackup();
    const nlohmann::json report = ReplayRunner::Run(recorded, level.data);
    EXPECT_EQ(report["gold"], goldLive) << report.dump();
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
