// A pop-up over a level in play pauses the game: the countdown stands still while the settings or the "Quit the
// level?" pop-up is open, the in-game screen stays on show under it, and play and countdown go on once it closes.
// The countdown is drawn over the in-game screen and under the won and failed screens, which dim it with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "rewards/TimerPanel.h"
#include "session/GameSession.h"
#include "session/SessionTap.h"
#include "session/VisibleButtons.h"
#include "support/FrameworkTest.h"
#include "ui/GameFailedWindow.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

class PauseFlowTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        Testing::FrameworkTest::SetUp();
        const auto level =
            Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/one_group.json").data;
        session = std::make_unique<GameSession>(
            std::vector<std::shared_ptr<Systems::LevelData>>(Systems::LevelSystem::LOOP_LEVEL_INDEX + 1, level), 1);
        session->LoadLevel(0);
        ASSERT_TRUE(session->RunUntilReady());
        TapCell(*session, 0, 0);  // play starts; two characters are left, so the level goes on
        ASSERT_TRUE(states()->IsGamePlaying());
    }
    static Systems::GameStateSystem* states() { return Systems::Orca::GetSystem<Systems::GameStateSystem>(); }
    static float Remaining() {
        return Platform::Engine::Current().Scenes().FindComponent<UIs::TimerPanel>()->RemainingTime();
    }
    static bool HudVisible() {
        auto* hud = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<UIs::GamePlayWindow>();
        return hud != nullptr && hud->IsVisible() && hud->IsActiveAndEnabled();
    }
    void RunSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) session->Tick();
    }
    bool RunUntilPressable(const std::string& name) {
        for (int frame = 0; frame < 300; ++frame) {
            Platform::Button* button = VisibleButtons::Find(name);
            if (button != nullptr && VisibleButtons::TakesAPressNow(*button)) return true;
            session->Tick();
        }
        return false;
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(RunUntilPressable(name)) << name;
        VisibleButtons::Find(name)->Click();
    }

    std::unique_ptr<GameSession> session;
};

struct CoveringPopUp {
    const char* opener;  // the in-game screen's button that opens it
    const char* closer;  // its button that closes it without ending the level
};

TEST_F(PauseFlowTest, TheCountdownStandsStillUnderEitherPopUpAndGoesOnOnceItCloses) {
    for (const CoveringPopUp popUp : {CoveringPopUp{"Settings", "Close"}, CoveringPopUp{"QuitLevel", "Stay"}}) {
        SCOPED_TRACE(popUp.opener);
        RunSeconds(2.5);
        Press(popUp.opener);
        const float before = Remaining();
        RunSeconds(5.0);
        EXPECT_TRUE(states()->IsGamePaused());
        EXPECT_EQ(Remaining(), before) << "no second passes under the pop-up";
        EXPECT_TRUE(HudVisible()) << "the level's screen stays under the pop-up";
        Press(popUp.closer);
        session->Tick();
        EXPECT_TRUE(states()->IsGamePlaying());
        RunSeconds(1.1);
        EXPECT_EQ(Remaining(), before - 1.0f) << "the countdown goes on from where it stood";
        EXPECT_TRUE(HudVisible());
    }
    EXPECT_EQ(states()->GamesFailed(), 0);
}

TEST_F(PauseFlowTest, QuittingFromThePausedLevelFailsItAndHidesTheInGameScreen) {
    Press("QuitLevel");
    RunSeconds(1.0);
    ASSERT_TRUE(states()->IsGamePaused());
    Press("Quit");
    RunSeconds(1.0);
    EXPECT_TRUE(states()->IsGameFailed());
    EXPECT_EQ(states()->GamesFailed(), 1);
    EXPECT_FALSE(HudVisible());
}

// Where the canvas that draws `object` comes in the frame's order of canvases; -1 when it is not drawn.
long DrawPlace(const Platform::GameObject& object) {
    const std::vector<Platform::Canvas*> order = Platform::Canvas::RootCanvasesInDrawOrder();
    const auto found = std::find(order.begin(), order.end(), Platform::Canvas::RootCanvasOf(object));
    return found == order.end() ? -1 : static_cast<long>(found - order.begin());
}

template <typename Screen>
const Platform::GameObject& Shown() {
    auto* screen = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<Screen>();
    EXPECT_TRUE(screen != nullptr && screen->IsActiveAndEnabled());
    return screen->GetGameObject();
}

const Platform::GameObject& Countdown() {
    return Platform::Engine::Current().Scenes().FindComponent<UIs::TimerPanel>()->GetGameObject();
}

TEST_F(PauseFlowTest, TheCountdownIsDrawnOverTheInGameScreenAndUnderTheWonScreen) {
    EXPECT_GT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GamePlayWindow>()));
    states()->WinGame();
    RunSeconds(0.5);
    EXPECT_GE(DrawPlace(Countdown()), 0) << "the countdown stays on show";
    EXPECT_LT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GameWonWindow>()));
}

TEST_F(PauseFlowTest, TheCountdownIsDrawnUnderTheFailedScreen) {
    states()->FailGame();
    RunSeconds(0.5);
    EXPECT_GE(DrawPlace(Countdown()), 0);
    EXPECT_LT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GameFailedWindow>()));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
