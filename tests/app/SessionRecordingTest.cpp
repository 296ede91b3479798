/*
 * Drives a real GameSession with queued pointer presses at the times a stored solution gives,
 * while a SessionRecording captures them to a temporary file. The recording is made before the
 * session, begins once the level is ready and is written after the win. Both objects live in an
 * inner scope, so they are gone before the file is read back and replayed in a restarted
 * application.
 */
#include "commands/SessionRecording.h"

#include <gtest/gtest.h>

#include "board/GridManager.h"
#include "commands/GameSession.h"
#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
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
        SessionRecording recording(file, 7);
        recording.BeforeLoad();
        GameSession session(level.data, 7);
        ASSERT_TRUE(session.RunUntilReady());
        recording.Begin(levelPath);
        const double readyAt = engine.GetClock().unscaledTime;
        // Tap times count from the moment the level became ready: a tap at 0.5 is pressed on the
        // first frame at least 0.5 s after it, with 1e-9 absorbing rounding in the clock
        // difference.
        for (const Content::ReplayTap& tap : solved.taps) {
            while (engine.GetClock().unscaledTime - readyAt + 1e-9 < tap.at) engine.Tick();
            const Platform::Vector2 point =
                session.ScreenPointOfCell(*session.Board()->GetGridElements().at(*tap.cell).Get());
            Platform::TouchInput::Current().QueuePointerDown(0, point);
            engine.Tick();
            Platform::TouchInput::Current().QueuePointerUp(0, point);
            engine.Tick();
        }
        // The 60 s limit ends the loop for a level that neither wins nor fails; the assertion
        // below then reports it.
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

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
