// The window's keys press the screens' buttons as a tap at the button would: what blocks the tap (the loading
// curtain, the failed screen's blocker) blocks the key, so a second key press cannot load a second level over the
// first one's curtain.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SessionTap.h"
#include "commands/GameSession.h"
#include "commands/PlayCommand.h"
#include "commands/VisibleButtons.h"
#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "flow/LevelUnloadedEvent.h"
#include "platform/engine/Engine.h"
#include "support/EventCount.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// Counts the level loads begun (each unloads the level before it).
using LoadCount = Testing::EventCount<Systems::LevelUnloadedEvent>;

class KeyboardShortcutTest : public Testing::FrameworkTest {
protected:
    // A new game from the main menu on `scenario` at every place of the level list.
    void Start(const std::string& scenario) {
        const auto level = Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/" + scenario).data;
        session = std::make_unique<GameSession>(
            std::vector<std::shared_ptr<Systems::LevelData>>(Systems::LevelSystem::LOOP_LEVEL_INDEX + 1, level), 1,
            GameSession::Start::MainMenu);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) session->Tick();
        return done();
    }
    // A new game on `scenario`, its level started from the menu with the confirm key; true once it is ready.
    bool PlayFromMenu(const std::string& scenario) {
        Start(scenario);
        return RunUntilPressable("Play") && PressShortcut(Shortcut::Confirm) && session->RunUntilReady();
    }
    // Until the button named `name` is on show and a tap would press it.
    bool RunUntilPressable(const std::string& name) {
        return RunUntil([&name] {
            Platform::Button* button = VisibleButtons::Find(name);
            return button != nullptr && VisibleButtons::TakesAPressNow(*button);
        });
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(KeyboardShortcutTest, ConfirmIsTakenByTheCurtainOverTheMenuAndOverTheWonScreen) {
    Start("one_group.json");
    ASSERT_TRUE(RunUntilPressable("Play"));
    EXPECT_TRUE(PressShortcut(Shortcut::Confirm));
    session->Tick();
    EXPECT_FALSE(PressShortcut(Shortcut::Confirm)) << "the curtain covers the menu";
    ASSERT_TRUE(session->RunUntilReady());
    for (int x = 0; x < 3; ++x) TapCell(*session, x, 0);
    ASSERT_TRUE(RunUntilPressable("Next"));
    LoadCount loads;
    EXPECT_TRUE(PressShortcut(Shortcut::Confirm));
    // Every frame of the curtain's fade-in, before the old board goes.
    for (int frame = 0; frame < 20 && loads.count == 0; ++frame) {
        session->Tick();
        EXPECT_FALSE(PressShortcut(Shortcut::Confirm)) << "frame " << frame;
    }
    ASSERT_TRUE(session->RunUntilReady());
    EXPECT_EQ(loads.count, 1);
}

TEST_F(KeyboardShortcutTest, RetryIsTakenByTheFailedScreensBlockerOnceItsButtonWasPressed) {
    ASSERT_TRUE(PlayFromMenu("stuck.json"));
    TapCell(*session, 0, 0);  // into the only waiting slot, which leaves no way on
    ASSERT_TRUE(RunUntilPressable("Retry"));
    LoadCount loads;
    EXPECT_TRUE(PressShortcut(Shortcut::Retry));
    EXPECT_FALSE(PressShortcut(Shortcut::Retry)) << "the blocker covers the button at once";
    for (int frame = 0; frame < 20 && loads.count == 0; ++frame) {
        session->Tick();
        EXPECT_FALSE(PressShortcut(Shortcut::Retry)) << "frame " << frame;
    }
    ASSERT_TRUE(session->RunUntilReady());
    EXPECT_EQ(loads.count, 1);
}

TEST_F(KeyboardShortcutTest, ConfirmPressesTryAgainOnTheFailedScreen) {
    ASSERT_TRUE(PlayFromMenu("stuck.json"));
    TapCell(*session, 0, 0);
    ASSERT_TRUE(RunUntilPressable("Retry"));
    LoadCount loads;
    EXPECT_TRUE(PressShortcut(Shortcut::Confirm));
    ASSERT_TRUE(session->RunUntilReady());
    EXPECT_EQ(loads.count, 1);
}

// Back steps out one screen at a time: the level to its quit question, the question to the failed screen, the
// failed screen to the main menu, whose play button loads the level again; on the menu no button takes it (the
// window then closes the game).
TEST_F(KeyboardShortcutTest, BackAsksBeforeQuittingTheLevelAndLeadsFromItsResultToTheMainMenu) {
    ASSERT_TRUE(PlayFromMenu("one_group.json"));
    TapCell(*session, 0, 0);
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    ASSERT_TRUE(RunUntilPressable("QuitLevel"));
    EXPECT_TRUE(PressShortcut(Shortcut::Back));
    ASSERT_TRUE(RunUntilPressable("Quit")) << "the first Back only asks";
    EXPECT_FALSE(states->IsGameFailed());
    EXPECT_TRUE(PressShortcut(Shortcut::Back));
    ASSERT_TRUE(RunUntilPressable("Menu"));
    EXPECT_TRUE(states->IsGameFailed());
    EXPECT_TRUE(PressShortcut(Shortcut::Back));
    ASSERT_TRUE(RunUntilPressable("Play"));
    EXPECT_TRUE(states->IsGameInitialState());
    EXPECT_FALSE(PressShortcut(Shortcut::Back));
    LoadCount loads;
    EXPECT_TRUE(PressShortcut(Shortcut::Confirm));
    ASSERT_TRUE(session->RunUntilReady());
    EXPECT_EQ(loads.count, 1);
}

TEST_F(KeyboardShortcutTest, TheWonScreensMenuButtonLeadsToTheMenuOfTheNextLevel) {
    ASSERT_TRUE(PlayFromMenu("one_group.json"));
    for (int x = 0; x < 3; ++x) TapCell(*session, x, 0);
    ASSERT_TRUE(RunUntilPressable("Menu"));
    VisibleButtons::Find("Menu")->Click();
    ASSERT_TRUE(RunUntilPressable("Play"));
    EXPECT_TRUE(Systems::Orca::GetSystem<Systems::GameStateSystem>()->IsGameInitialState());
    EXPECT_EQ(Systems::Orca::GetSystem<Systems::LevelSystem>()->CurrentLevelNumber(), 2) << "the win went on a level";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
