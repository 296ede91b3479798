/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into a placement,
 * and how that placement is read back when the Transform is changed instead. The tests share one
 * parent and one child, built afresh by the fixture. Each test sets the child's layout, then
 * moves, scales, resizes or reparents something and compares local rects, world corners or
 * positions with values worked out by hand. Data flows both ways: layout setters move the
 * Transform, and Transform moves show up as a new anchored position.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// Compares field by field within a small tolerance, so a failure names the field that is off. The
// checks are non-fatal, and the remaining fields are still reported.
void ExpectRect(Rect expected, Rect actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.width, actual.width, 1e-4f);
    EXPECT_NEAR(expected.height, actual.height, 1e-4f);
}

void ExpectVector(Vector3 expected, Vector3 actual) {
    // Approximately yields only true or false, so the message prints both vectors to make a
    // failure readable.
    EXPECT_TRUE(Vector3::Approximately(expected, actual))
        << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ") got (" << actual.x << ", "
        << actual.y << ", " << actual.z << ")";
}

// A 200 × 100 parent rectangle with its pivot in the middle: its local rect runs from (-100, -50) to (100, 50).
class RectTransformTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parentObject = GameObject::Create("Parent");
        // No anchors or pivot are set on the parent, so the tests rely on its default centred
        // pivot for their numbers.
        parent = parentObject->AddComponent<RectTransform>();
        parent->SetSizeDelta({200.0f, 100.0f});
        childObject = GameObject::CreateChild("Child", *parentObject);
        child = childObject->AddComponent<RectTransform>();
    }

    // Plain pointers for reaching the objects; the fixture deletes none of them.
    GameObject* parentObject = nullptr;
    RectTransform* parent = nullptr;
    GameObject* childObject = nullptr;
    RectTransform* child = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // In the parent's local space, as the bottom-left corner followed by width and height, so x
    // and y are often negative.
    Rect expectedInParent;
};

// The size is the anchor span times the parent size plus the size delta, and the pivot sits at the
// anchored position measured from the matching point between the anchors. For the last case the
// width is 200 - 10 = 190 and the height 100 - 10 = 90. The top-left pivot lies at (-100 + 5, 50 -
// 5) = (-95, 45), so the bottom edge is at 45 - 90 = -45.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInTheParent) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10, 50, 20}},
        {"centred, pivot at bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {40, 20}, {-40, 0, 40, 20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {-90, -45, 50, 20}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {40, 25, 50, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-100, -40, 200, 30}},
        {"stretched, pivot top-left, shifted", {0, 0}, {1, 1}, {0, 1}, {5, -5}, {-10, -10}, {-95, -45, 190, 90}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One child serves all cases, so each pass must set all four properties or a value from
        // the previous case would leak in.
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(c.expectedInParent, child->GetRectInParent());
        // The local rect has its origin at the pivot.
        const Rect local = child->GetRect();
        EXPECT_NEAR(-c.pivot.x * local.width, local.x, 1e-4f);
        EXPECT_NEAR(-c.pivot.y * local.height, local.y, 1e-4f);
    }
}

// A local point is doubled by the parent's scale and then shifted by its position. The bottom-left
// corner (-90, -30, 7) becomes (1000 - 180, 500 - 60, 14) = (820, 440, 14), and the 30 by 40 size
// becomes 60 by 80 in the world.
TEST_F(RectTransformTest, WorldCornersFollowTheTransformChainInBottomLeftTopLeftTopRightBottomRightOrder) {
    parentObject->GetTransform().SetPosition({1000, 500, 0});
    parentObject->GetTransform().SetLocalScale({2, 2, 2});
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({30, 40});
    child->SetAnchoredPosition3D({10, 20, 7});  // local (-90, -30, 7)

    std::array<Vector3, 4> corners;
    child->GetWorldCorners(corners);
    ExpectVector({820, 440, 14}, corners[0]);
    ExpectVector({820, 520, 14}, corners[1]);
    ExpectVector({880, 520, 14}, corners[2]);
    ExpectVector({880, 440, 14}, corners[3]);

    // A quarter turn of the child about its pivot: its up edge now points left.
    childObject->GetTransform().SetLocalEulerAngles({0, 0, 90});
    child->GetWorldCorners(corners);
    // The pivot is the bottom-left corner, so that corner stays put. The former height of 80 now
    // runs left, from 820 to 740, and the former width of 60 runs up, from 440 to 500. The array
    // order follows the rectangle's own corners, not their places in the world.
    ExpectVector({820, 440, 14}, corners[0]);
    ExpectVector({740, 440, 14}, corners[1]);
    ExpectVector({740, 500, 14}, corners[2]);
    ExpectVector({820, 500, 14}, corners[3]);
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsAnAnchoredPosition) {
    child->SetAnchors({1, 1}, {1, 1});  // anchored to the parent's top-right corner, (100, 50)
    childObject->GetTransform().SetPosition({60, 40, 3});
    // The parent sits at the origin, so the offset is (60 - 100, 40 - 50) = (-40, -10), with the
    // depth passed through.
    ExpectVector({-40, -10, 3}, child->AnchoredPosition3D());

    // Setting only x and y keeps the depth the Transform was given.
    child->SetAnchoredPosition({-5, -5});
    ExpectVector({95, 45, 3}, childObject->GetTransform().LocalPosition());
}

TEST_F(RectTransformTest, ResizingTheParentKeepsChildrenAnchoredAndMovesTheirTransforms) {
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-10, -10});
    GameObject* grandchildObject = GameObject::CreateChild("Grandchild", *childObject);
    auto* grandchild = grandchildObject->AddComponent<RectTransform>();
    // The child stretches vertically, so its height follows the parent and moves the grandchild at its top.
    child->SetAnchors({1, 0}, {1, 1});
    child->SetPivot({0.5f, 1});
    child->SetSizeDelta({20, 0});
    child->SetAnchoredPosition({-10, 0});
    grandchild->SetAnchors({0.5f, 1}, {0.5f, 1});
    grandchild->SetAnchoredPosition({0, -5});
    // A sibling moved directly before the resize keeps the offset it was given, measured from its anchors.
    GameObject* siblingObject = GameObject::CreateChild("Sibling", *parentObject);
    auto* sibling = siblingObject->AddComponent<RectTransform>();
    sibling->SetAnchors({1, 1}, {1, 1});
    siblingObject->GetTransform().SetLocalPosition({50, 20, 0});  // 50 left and 30 below the top-right corner

    // The parent's half size grows from (100, 50) to (200, 100), which moves every anchor on its
    // right or top edge.
    parent->SetSizeDelta({400, 200});

    // The pivot stays 10 left of the new right edge, 200 - 10 = 190, and on the new top edge at
    // 100.
    ExpectVector({190, 100, 0}, childObject->GetTransform().LocalPosition());
    ExpectVector({0, -5, 0}, grandchild->AnchoredPosition3D());
    std::array<Vector3, 4> corners;
    grandchild->GetWorldCorners(corners);
    EXPECT_NEAR(95.0f + 50.0f, corners[1].y, 1e-4f);  // top: the parent's new top edge, less 5, plus half the size
    // The offset has to be taken from the Transform against the old size: (50 - 100, 20 - 50) =
    // (-50, -30). Measured after the resize it would be (-150, -80), and the sibling would not
    // follow the corner to (150, 70).
    ExpectVector({-50, -30, 0}, sibling->AnchoredPosition3D());
    ExpectVector({150, 70, 0}, siblingObject->GetTransform().LocalPosition());
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementAndMeasuresFromTheNewParent) {
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({30, 20});  // local (-70, -30), world the same
    GameObject* otherObject = GameObject::Create("Other");
    auto* other = otherObject->AddComponent<RectTransform>();
    other->SetSizeDelta({100, 100});
    otherObject->GetTransform().SetPosition({-50, 0, 0});

    // The second argument asks for the world placement to be kept, so the anchored position is
    // what gets recomputed.
    childObject->GetTransform().SetParent(&otherObject->GetTransform(), true);

    // New parent's bottom-left corner sits at world (-100, -50); the child stays at world (-70, -30).
    ExpectVector({-70, -30, 0}, childObject->GetTransform().Position());
    ExpectVector({30, 20, 0}, child->AnchoredPosition3D());
    // This shows that the child now follows the new parent. Widening it moves its left edge to -50
    // - 100 = -150, and 30 further right is -120.
    other->SetSizeDelta({200, 100});
    ExpectVector({-120, -30, 0}, childObject->GetTransform().Position());
}

// The anchors are stretched on purpose: with no rectangle above to span, they add nothing to the
// size and do not shift the position.
TEST_F(RectTransformTest, WithoutAParentRectangleTheSizeIsTheSizeDeltaAndThePivotSitsAtTheAnchoredPosition) {
    parent->SetAnchors({0, 0}, {1, 1});
    parent->SetAnchoredPosition({7, 8});
    ExpectRect({-100, -50, 200, 100}, parent->GetRect());
    ExpectVector({7, 8, 0}, parentObject->GetTransform().LocalPosition());
}

}  // namespace
}  // namespace OrcaWorks::Platform
