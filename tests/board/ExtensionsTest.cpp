/*
 * Checks the grid helpers as plain calculations, and the blend shape tween over simulated frames,
 * which is why only the tween test runs on the engine fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Extensions.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::Grids {
namespace {

using Platform::Vector2Int;
using Platform::Vector3;

TEST(ExtensionsTest, IndexToCellIsRowMajor) {
    struct Case {
        int index;
        Vector2Int cell;
    };
    // With four columns, index 9 is 2 * 4 + 1, hence column 1 in row 2.
    const std::vector<Case> cases = {{0, {0, 0}}, {3, {3, 0}}, {4, {0, 1}}, {9, {1, 2}}, {11, {3, 2}}};
    for (const Case& c : cases) EXPECT_EQ(Extensions::ToGrid(c.index, {4, 3}), c.cell) << c.index;
}

TEST(ExtensionsTest, GridToWorldIsMeasuredFromTheCornerNotCentred) {
    EXPECT_EQ(Extensions::GridPosToWorldPos({0, 0}, {2.0f, 1.5f}), (Vector3{1.0f, 0.0f, 0.75f}));
    // Half a cell is added to reach the centre: 3.5 * 2 = 7 and 2.5 * 1.5 = 3.75.
    EXPECT_EQ(Extensions::GridPosToWorldPos({3, 2}, {2.0f, 1.5f}), (Vector3{7.0f, 0.0f, 3.75f}));
    EXPECT_EQ(Extensions::ZeroY({1.0f, 2.0f, 3.0f}), (Vector3{1.0f, 0.0f, 3.0f}));
}

class BlendShapeTest : public OrcaWorks::Testing::EngineTest {};

TEST_F(BlendShapeTest, WeightTweensFromItsValueToTheTargetAndStopsWithTheRenderer) {
    auto* renderer = Platform::GameObject::Create("Pipe")->AddComponent<Platform::SkinnedMeshRenderer>();
    renderer->SetBlendShapeWeight(2, 20.0f);
    Extensions::DOBlendShape(renderer, 2, 100.0f, 0.5f);
    // Half a second is 30 frames, so after 29 the weight must still lie between start and target.
    RunFrames(29);
    EXPECT_GT(renderer->GetBlendShapeWeight(2), 20.0f);
    EXPECT_LT(renderer->GetBlendShapeWeight(2), 100.0f);
    RunFrames(1);
    EXPECT_EQ(renderer->GetBlendShapeWeight(2), 100.0f);

    Extensions::DOBlendShape(renderer, 2, 0.0f, 0.5f);
    renderer->GetGameObject().DestroyImmediate();
    RunFrames(30);  // the tween ends with its renderer, untouched
    // A null renderer is accepted and yields a tween without state.
    EXPECT_TRUE(Extensions::DOBlendShape(nullptr, 0, 1.0f, 1.0f).GetState() == nullptr);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids
