// The tap-hand tutorial in the game's own flow: shown a frame after the level is ready, pressing on a character
// that can move now, gone at the first touch even when that touch lands on a character that cannot move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ShippedLevels.h"
#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "commands/GameSession.h"
#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/engine/Engine.h"
#include "services/TapHandTutorial.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using nlohmann::json;

class TutorialScenarioTest : public Testing::FrameworkTest {
protected:
    // Returns the time in the first entry for this window that carries the given change, or -1
    // when there is none. Real times are not negative, so the lower bounds in the test also catch
    // a window that was never shown or hidden.
    static double When(const json& report, const std::string& window, const std::string& change) {
        for (const json& entry : report["windows"])
            if (entry["window"] == window && entry.contains(change)) return entry[change].get<double>();
        return -1.0;
    }
};

TEST_F(TutorialScenarioTest, TheHandHidesAtTheFirstTouchEvenOnABlockedCharacter) {
    const Content::ReplayFile replay =
        Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/no_route.replay.json");
    const json report = ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
    // Settles first that the tap was refused; otherwise the hiding time below could come from a
    // tap that moved a character.
    ASSERT_EQ(report["taps"][0]["outcome"], "no-route") << report.dump();
    const double shown = When(report, "TapHandTutorial", "shown");
    const double hidden = When(report, "TapHandTutorial", "hidden");
    EXPECT_GT(shown, 0.0);
    EXPECT_LT(shown, 0.1) << "a frame after ready, then its own short sequence";
    EXPECT_GT(hidden, 0.5);
    EXPECT_LT(hidden, 0.6) << "the refused tap at 0.5 s hid it";
}

class TutorialHandTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<std::string> {};

// Works back from the screen to the board: takes the fingertip's pixel position, finds the
// character drawn nearest to it, and asks that character whether it can move. The hand itself is
// never asked which cell it chose.
TEST_P(TutorialHandTest, TheHandPressesOnACharacterThatCanMoveNow) {
    GameSession session(std::vector{Content::LevelLoader::Load(GetParam()).data}, 1);
    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    // Ten frames give the tutorial time to appear, as it is not yet shown when the level becomes
    // ready.
    for (int frame = 0; frame < 10; ++frame) session.Tick();
    const auto* hand = Platform::Engine::Current().Scenes().FindComponent<Systems::TapHandTutorial>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->HandRect(), nullptr);
    // The overlay's world is the screen in pixels; the hand's pivot is its fingertip.
    const Platform::Vector3 tip = hand->HandRect()->GetTransform().Position();
    const Grids::GridElement* pressed = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [at, ref] : session.Board()->GetGridElements()) {
        const Grids::GridElement* cell = ref.Get();
        // Empty references and cells without a character are passed over, so a board with no
        // character leaves pressed null and stops at the assertion below.
        if (cell == nullptr || !cell->HasCharacter()) continue;
        const Platform::Vector2 point = session.ScreenPointOfCell(*cell);
        if (const float distance = std::hypot(point.x - tip.x, point.y - tip.y); distance < nearest) {
            nearest = distance;
            pressed = cell;
        }
    }
    ASSERT_NE(pressed, nullptr);
    // The hint line stays below the board: its top edge under the lowest cell's lower edge.
    float boardBottom = std::numeric_limits<float>::max();
    const float halfCell = 0.5f * session.Board()->GetGridScaleSize().y;
    for (const auto& [at, ref] : session.Board()->GetGridElements())
        if (const Grids::GridElement* cell = ref.Get()) {
            // The lower edge lies half a cell towards negative z from the cell's centre. It is
            // projected to the screen before the minimum is taken, because the hint it is compared
            // with is measured in pixels.
            const Platform::Vector3 edge = cell->GetTransform().Position() - Platform::Vector3(0.0f, 0.0f, halfCell);
            boardBottom = std::min(boardBottom, session.MainCamera().WorldToScreenPoint(edge).y);
        }
    ASSERT_NE(hand->HintRect(), nullptr);
    // Half the scaled height is added to the position, which takes the pivot to be at mid-height:
    // at y 100, with a height of 40 and a scale of 1.5, the top is 100 + 0.5 * 40 * 1.5 = 130.
    const float hintTop = hand->HintRect()->GetTransform().Position().y +
                          0.5f * hand->HintRect()->SizeDelta().y * hand->HintRect()->GetTransform().LossyScale().y;
    EXPECT_LT(hintTop, boardBottom) << "the hint covers the board";
    // Distances are in pixels, so the tip may be less than two pixels from the character's cell
    // point.
    EXPECT_LT(nearest, 2.0f) << "the fingertip is on a character";
    EXPECT_TRUE(pressed->IsSelectAvailable() && pressed->GetCharacter()->IsPathAvailable())
        << "the character at " << pressed->gridX() << "," << pressed->gridY() << " cannot move now";
}

// Makes one test for each level file, so a new level is covered without a change here.
// LevelTestName is needed because GoogleTest accepts only letters, digits and underscores in these
// names.
INSTANTIATE_TEST_SUITE_P(Content, TutorialHandTest, ::testing::ValuesIn(ShippedLevels()), LevelTestName);

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
