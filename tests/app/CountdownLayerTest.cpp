// The countdown is drawn over the in-game overlay and under the won and failed screens, so their dimming covers it
// as it covers the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "rewards/TimerPanel.h"
#include "support/FrameworkTest.h"
#include "ui/BaseWindow.h"
#include "ui/GameFailedWindow.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// Where the canvas that draws `object` comes in the frame's order of canvases; -1 when it is not drawn.
long DrawPlace(const Platform::GameObject& object) {
    // A higher index means drawn later and so on top: a canvas at place 2 covers one at place 1.
    const std::vector<Platform::Canvas*> order = Platform::Canvas::RootCanvasesInDrawOrder();
    const auto found = std::find(order.begin(), order.end(), Platform::Canvas::RootCanvasOf(object));
    return found == order.end() ? -1 : static_cast<long>(found - order.begin());
}

// Starts each test with a level in play, half a second in.
class CountdownLayerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        Testing::FrameworkTest::SetUp();
        const auto level = Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/one_group.json").data;
        // Fills each index from 0 to LOOP_LEVEL_INDEX with the same shared level, so the level
        // system finds data wherever it looks in that range.
        session = std::make_unique<GameSession>(
            std::vector<std::shared_ptr<Systems::LevelData>>(Systems::LevelSystem::LOOP_LEVEL_INDEX + 1, level), 1);
        session->LoadLevel(0);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a level
        // that never became ready.
        ASSERT_TRUE(session->RunUntilReady());
        states()->StartGame();
        Run();
    }
    static Systems::GameStateSystem* states() { return Systems::Orca::GetSystem<Systems::GameStateSystem>(); }
    void Run() {
        // Thirty ticks are half a second at 60 ticks a second, time for a screen to open after a
        // state change.
        for (int frame = 0; frame < 30; ++frame) session->Tick();
    }
    static const Platform::GameObject& Countdown() {
        return Platform::Engine::Current().Scenes().FindComponent<UIs::TimerPanel>()->GetGameObject();
    }
    // Also checks that the window is active, so that the comparison is made with a screen on show.
    template <typename Screen>
    static const Platform::GameObject& Shown() {
        auto* screen = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<Screen>();
        EXPECT_TRUE(screen != nullptr && screen->IsActiveAndEnabled());
        return screen->GetGameObject();
    }

    // Held by pointer because it can be built only after the base SetUp has run.
    std::unique_ptr<GameSession> session;
};

TEST_F(CountdownLayerTest, TheCountdownIsDrawnOverTheOverlayAndUnderTheWonScreen) {
    EXPECT_GT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GamePlayWindow>()));
    states()->WinGame();
    Run();
    // Needed beside the next check: a countdown that is not drawn has place -1, which is below any
    // screen's place and would pass there.
    EXPECT_GE(DrawPlace(Countdown()), 0) << "the countdown stays on show";
    EXPECT_LT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GameWonWindow>()));
}

TEST_F(CountdownLayerTest, TheCountdownIsDrawnUnderTheFailedScreen) {
    states()->FailGame();
    Run();
    // As in the won test, rules out the -1 of a countdown that is not drawn.
    EXPECT_GE(DrawPlace(Countdown()), 0);
    EXPECT_LT(DrawPlace(Countdown()), DrawPlace(Shown<UIs::GameFailedWindow>()));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
