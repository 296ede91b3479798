/*
 * Drives a level's countdown label frame by frame against the game state. Loading a level shows
 * its limit, starting play begins the ticks, and running out fails the game one frame after zero
 * is shown. In the last three seconds the label pulses in red. Leaving the playing state, a level
 * decided elsewhere, a new load or disabling the panel ends both the countdown and the pulse. Most
 * tests therefore load first, start play second and then count frames.
 */
#include "rewards/TimerPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/BombExplodeTriggerEvent.h"
#include "flow/BonusLevelData.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TweenManager.h"
#include "slots/CustomGameEndEvent.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::UIs {
namespace {

using Platform::Color;
using Systems::GameStateSystem;

// Turns seconds into the frame counts given to RunFrames, so a tick can be pinned to an exact
// frame.
constexpr int FRAMES_PER_SECOND = 60;

// Fractions are dropped, so 59.9 shows as 59, yet a value a hair below 3 still shows as 3. Minutes
// wrap at the hour: 3661 s is 61 min 1 s, shown as "01:01". Negative time is held at zero.
TEST(TimerPanelFormatTest, ShowsMinutesAndSecondsOfTheTimeLeft) {
    struct Case {
        float time;
        const char* text;
    };
    const std::vector<Case> cases = {
        {120.0f, "02:00"},     {119.0f, "01:59"}, {59.9f, "00:59"},
        {3.0f, "00:03"},       {0.0f, "00:00"},   {3661.0f, "01:01"},  // whole hours are not shown
        {2.9999998f, "00:03"},                                         // float noise does not lose a second
        {-5.0f, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerPanel::FormatTime(c.time), c.text) << c.time;
}

// The panel and its label are built after the registry, and the level arrives later as an event,
// which the enabled panel hears for itself.
class TimerPanelTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        states = Systems::Orca::GetSystem<GameStateSystem>();
        Platform::GameObject* panelObject = Platform::GameObject::Create("TimerPanel");
        label = Platform::GameObject::CreateChild("LevelText", *panelObject)->AddComponent<Platform::Text>();
        panel = panelObject->AddComponent<TimerPanel>(Platform::Ref<Platform::Text>(label));
    }

    // Loads a regular level with the given limit, which moves the game to the ready state.
    void LoadLevel(float timer) {
        auto level = std::make_shared<Systems::LevelData>();
        level->timer = timer;
        Systems::EventManager::Send(Systems::LevelLoadedEvent::Create(level, {}));
    }
    // Loads a level and starts play between frames, as the first touch of a level does.
    void LoadLevelAndPlay(float timer) {
        LoadLevel(timer);
        states->StartGame();
    }

    std::string Text() const { return label->GetText(); }
    float Scale() const { return label->GetTransform().LocalScale().x; }
    // The pulse is a tween registered under the label, so the label is the key to ask for.
    bool IsPulsing() const { return Platform::TweenManager::Current().IsTweening(label); }
    // The look outside a warning. All three parts are checked because stopping a tween midway
    // could otherwise leave the label red or enlarged.
    void ExpectPlain() const {
        EXPECT_FALSE(IsPulsing());
        EXPECT_EQ(label->GetColor(), Color::White());
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
    }

    GameStateSystem* states = nullptr;
    Platform::Text* label = nullptr;
    TimerPanel* panel = nullptr;
};

TEST_F(TimerPanelTest, CountsDownOncePerSecondAndFailsOneFrameAfterZero) {
    LoadLevel(120.0f);
    EXPECT_EQ(Text(), "02:00");
    RunFrames(3);
    EXPECT_EQ(Text(), "02:00") << "no countdown before play starts";

    states->StartGame();
    // The first tick falls on the 60th frame of play: after 59 frames the full limit is still
    // shown.
    RunFrames(FRAMES_PER_SECOND - 1);
    EXPECT_EQ(Text(), "02:00");
    RunFrames(1);
    EXPECT_EQ(Text(), "01:59");

    // One second is already gone, so 119 remain. Stopping a frame short proves that the last tick
    // is not early.
    RunFrames(119 * FRAMES_PER_SECOND - 1);
    EXPECT_EQ(Text(), "00:01");
    RunFrames(1);
    EXPECT_EQ(Text(), "00:00");
    EXPECT_TRUE(states->IsGamePlaying()) << "the level is failed one frame after 00:00 shows";
    RunFrames(1);
    EXPECT_TRUE(states->IsGameFailed());
    EXPECT_EQ(states->GamesFailed(), 1);

    // Several seconds beyond the end would expose a countdown that kept running and failed the
    // level again.
    RunFrames(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(states->GamesFailed(), 1) << "time runs out once";
    EXPECT_EQ(Text(), "00:00");
}

// With no time at all there is no second to wait for: the failure comes on the first frame of
// play, not after a tick.
TEST_F(TimerPanelTest, LimitOfZeroFailsOneFrameAfterPlayStarts) {
    LoadLevelAndPlay(0.0f);
    EXPECT_EQ(Text(), "00:00");
    EXPECT_TRUE(states->IsGamePlaying());
    RunFrames(1);
    EXPECT_TRUE(states->IsGameFailed());
}

TEST_F(TimerPanelTest, WarningPulsesFromThreeSecondsLeftUntilTheReset) {
    LoadLevelAndPlay(5.0f);
    RunFrames(FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:04");
    ExpectPlain();

    RunFrames(FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:03");
    EXPECT_TRUE(IsPulsing());
    EXPECT_EQ(label->GetColor(), Color::Red());
    // A full pulse is 24 frames, 12 up to the warning scale and 12 back to normal.
    RunFrames(12);  // one swell of 0.2 s
    EXPECT_NEAR(Scale(), TimerPanel::WARNING_SCALE, 1e-4f);
    RunFrames(12);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // The remaining 36 frames complete the second. The next tick must leave the running pulse
    // alone instead of starting another on top.
    RunFrames(FRAMES_PER_SECOND - 24);
    EXPECT_EQ(Text(), "00:02");
    EXPECT_TRUE(IsPulsing()) << "still the one pulse";
    EXPECT_EQ(label->GetColor(), Color::Red());

    // From 00:02 it takes 120 frames to reach zero, and one more for the failure that takes the
    // warning away.
    RunFrames(2 * FRAMES_PER_SECOND + 1);  // 00:00, then the failure leaves the playing state
    EXPECT_TRUE(states->IsGameFailed());
    ExpectPlain();
}

// A pause throws away the part of the second already spent. Half a second passes before it, yet a
// full 60 frames are needed after the resume to get from 3 to 2.
TEST_F(TimerPanelTest, PauseStopsTheCountdownAndResumeRestartsTheSecond) {
    LoadLevelAndPlay(4.0f);
    RunFrames(FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:03");
    EXPECT_TRUE(IsPulsing());

    RunFrames(FRAMES_PER_SECOND / 2);
    states->PauseGame();
    ExpectPlain();
    RunFrames(10 * FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:03");
    EXPECT_TRUE(states->IsGamePaused());

    states->ResumeGame();
    // Resuming does not bring the warning back by itself, although the label still reads 00:03.
    ExpectPlain();
    RunFrames(FRAMES_PER_SECOND - 1);
    EXPECT_EQ(Text(), "00:03") << "the half second spent before the pause is not counted";
    RunFrames(1);
    EXPECT_EQ(Text(), "00:02");
    EXPECT_TRUE(IsPulsing()) << "the pulse starts again at the next tick";
    EXPECT_EQ(label->GetColor(), Color::Red());
}

// Creating the event is enough here; no Send follows. Both endings leave the game in its playing
// state, so the panel has to stop on the event itself and cannot rely on a state change.
TEST_F(TimerPanelTest, LevelDecidedElsewhereStopsTheCountdownForGood) {
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"custom game end", [] { Slots::CustomGameEndEvent::Create(); }},
        {"bomb trigger", [] { LevelElements::BombExplodeTriggerEvent::Create(); }},
    };
    // Both cases run on the same panel, so the second also shows that a stopped countdown works
    // again after a new load.
    for (const auto& [name, end] : ends) {
        LoadLevelAndPlay(4.0f);
        RunFrames(FRAMES_PER_SECOND);
        ASSERT_TRUE(IsPulsing()) << name;

        end();
        ExpectPlain();
        // Far more than the 3 seconds left, so a countdown still alive would have failed the
        // level.
        RunFrames(10 * FRAMES_PER_SECOND);
        EXPECT_EQ(Text(), "00:03") << name;
        EXPECT_TRUE(states->IsGamePlaying()) << name << ": no failure follows";
        EXPECT_EQ(states->GamesFailed(), 0) << name;
    }
}

TEST_F(TimerPanelTest, LevelLoadShowsTheNewLimitAndEndsTheOldCountdown) {
    LoadLevelAndPlay(4.0f);
    RunFrames(FRAMES_PER_SECOND);
    ASSERT_TRUE(IsPulsing());

    // Loading in the middle of play replaces 00:03 with the new limit and returns the game to
    // ready, so nothing ticks until StartGame is called again.
    LoadLevel(90.0f);
    EXPECT_EQ(Text(), "01:30");
    ExpectPlain();
    RunFrames(10 * FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "01:30");
    EXPECT_EQ(states->GamesFailed(), 0);

    states->StartGame();
    RunFrames(FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "01:29");
}

// A bonus level is accepted with a warning instead of being treated as a limit of zero, which
// would fail it on the first frame of play.
TEST_F(TimerPanelTest, LevelWithoutTimeLimitIsNeverCountedDown) {
    Systems::EventManager::Send(Systems::LevelLoadedEvent::Create(std::make_shared<Systems::BonusLevelData>(), {}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "The loaded level has no time limit; the timer panel does not count it down."));
    states->StartGame();
    RunFrames(5 * FRAMES_PER_SECOND);
    EXPECT_TRUE(states->IsGamePlaying());
    EXPECT_EQ(states->GamesFailed(), 0);
}

TEST_F(TimerPanelTest, DisabledPanelStopsCountingAndListening) {
    LoadLevelAndPlay(2.0f);
    RunFrames(FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:01");

    // Disabling freezes the text at its last value and clears the warning look. The game itself
    // goes on playing, and nothing else here would fail it for time.
    panel->SetEnabled(false);
    ExpectPlain();
    RunFrames(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(Text(), "00:01");
    EXPECT_TRUE(states->IsGamePlaying());
    LoadLevel(60.0f);
    EXPECT_EQ(Text(), "00:01") << "a disabled panel ignores level loads";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::UIs
