/*
 * Checks a slot's two jobs: holding at most one character as its child, and giving the path by
 * which it is entered. The occupant keeps its world position when it is taken in and stops
 * counting once its destruction is requested. Path points are stored in the slot's local space and
 * returned in world space.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Character.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/spline/Spline.h"
#include "slots/Slot.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Slots {
namespace {

using Characters::Character;
using Platform::GameObject;
using Platform::Vector3;

class SlotTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    static Character* MakeCharacter(Vector3 position) {
        GameObject* object = GameObject::Create("Character");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Character>();
    }
    // Without local points the slot gets an empty spline, the case in which its last point falls
    // back to its own position.
    static Slot* MakeSlot(Vector3 position, std::vector<Vector3> localPoints = {}) {
        GameObject* object = GameObject::Create("Slot");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Slot>(Platform::Spline(std::move(localPoints), Platform::PathType::Linear));
    }
};

TEST_F(SlotTest, OccupantBecomesAChildWhereItStands) {
    Slot* slot = MakeSlot({5.0f, 0.0f, 2.0f});
    Character* character = MakeCharacter({1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(slot->HasCharacter());

    slot->SetCharacter(character);
    EXPECT_TRUE(slot->HasCharacter());
    EXPECT_EQ(slot->GetCharacter(), character);
    EXPECT_EQ(character->GetGameObject().GetParent(), &slot->GetGameObject());
    // The world position must survive the change of parent; keeping the local one instead would
    // move the character to (6, 0, 3).
    EXPECT_EQ(character->GetTransform().Position(), (Vector3{1.0f, 0.0f, 1.0f}));

    EXPECT_EQ(slot->RemoveCharacter(), character);
    EXPECT_FALSE(slot->HasCharacter());
    // Removing from an empty slot is allowed and gives null.
    EXPECT_EQ(slot->RemoveCharacter(), nullptr);
}

TEST_F(SlotTest, OccupantCountsAsNoneFromTheMomentItsDestructionIsRequested) {
    Slot* slot = MakeSlot(Vector3::Zero());
    Character* character = MakeCharacter(Vector3::Zero());
    slot->SetCharacter(character);
    // Destroy is deferred, so the object still exists during the next two checks. The slot has to
    // treat it as gone already, or a dying character would keep the place taken.
    character->GetGameObject().Destroy();  // gone at the end of the frame
    EXPECT_FALSE(slot->HasCharacter());
    EXPECT_EQ(slot->GetCharacter(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(slot->HasCharacter());
}

TEST_F(SlotTest, PathPointsMoveAndTurnWithTheSlot) {
    Slot* slot = MakeSlot({3.0f, 0.0f, 4.0f}, {{0.0f, 0.0f, -2.0f}, {1.0f, 0.0f, 0.0f}});
    // The turn maps local (x, z) to (z, -x) before the position (3, 4) is added: (0, -2) becomes
    // (-2, 0) and lands on (1, 4), and (1, 0) becomes (0, -1) and lands on (3, 3).
    slot->GetTransform().SetRotation(Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // local z turns to world x
    const std::vector<Vector3> points = slot->GetSplinePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(points[0].z, 4.0f, 1e-5f);
    EXPECT_NEAR(points[1].x, 3.0f, 1e-5f);
    EXPECT_NEAR(points[1].z, 3.0f, 1e-5f);
    EXPECT_EQ(slot->GetSplineLastPoint(), points[1]);

    EXPECT_EQ(MakeSlot({7.0f, 1.0f, 0.0f})->GetSplineLastPoint(), (Vector3{7.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Slots
