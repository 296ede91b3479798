// Every shipped board stands centred on the screen, whatever stands beside it (a drone's park point).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/ShippedLevels.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "platform/camera/Screen.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The parameter is the path of one level file.
class BoardFramingTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BoardFramingTest, TheBoardsColumnsAreCentredOnTheScreen) {
    GameSession session(std::vector{Content::LevelLoader::Load(GetParam()).data}, 1);
    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    // The opposite extremes let the first cell set both bounds.
    float left = std::numeric_limits<float>::max(), right = -left;
    for (const auto& [at, ref] : session.Board()->GetGridElements())
        if (const Grids::GridElement* cell = ref.Get()) {
            const float x = session.MainCamera().WorldToScreenPoint(cell->GetTransform().Position()).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // The middle between the outermost cells' centres: 100 and 300 give 200, right for a screen
    // 400 wide. Without a single cell the extremes cancel to 0, which fails on any screen wider
    // than 4 pixels.
    EXPECT_NEAR((left + right) * 0.5f, Platform::Screen::Width() * 0.5f, 2.0f);
}

// One test for each path ShippedLevels returns, named by LevelTestName.
INSTANTIATE_TEST_SUITE_P(Content, BoardFramingTest, ::testing::ValuesIn(ShippedLevels()), LevelTestName);

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
