/*
 * Checks the helpers that copy a Transform into snapshot values. A snapshot takes world or local
 * position and rotation, with either the local scale or the lossy one that includes the parent's,
 * and some variants add one or three axis directions. The fixture's child sits under a transformed
 * parent, so a helper that reads the wrong space gives a different result.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"
#include "util/TransformExtentions.h"

namespace OrcaWorks::Utility {
namespace {

using Platform::Quaternion;
using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) { EXPECT_TRUE(Vector3::Approximately(actual, expected)); }
// The dot product of two equal unit quaternions is 1. The same rotation with all signs flipped
// gives -1 and fails, so this is stricter than comparing orientations.
void ExpectNear(Quaternion actual, Quaternion expected) { EXPECT_NEAR(Quaternion::Dot(actual, expected), 1.0f, 1e-5f); }

// A child under a moved, turned and scaled parent, so world, local and lossy values all differ.
class TransformExtentionsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::GameObject* parent = Platform::GameObject::Create("parent");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        parent->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->GetTransform().SetLocalScale({2, 2, 2});
        child = &Platform::GameObject::CreateChild("child", *parent)->GetTransform();
        // These values are relative to the parent, so its scale of 2 and the child's 3 make a
        // lossy scale of 6.
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalRotation(Quaternion::Euler(30, 0, 0));
        child->SetLocalScale({3, 3, 3});
    }

    Platform::Transform* child = nullptr;
};

TEST_F(TransformExtentionsTest, SnapshotsTakeWorldLocalOrLossyValues) {
    // Read-only access is enough: taking a snapshot does not change the transform.
    const Platform::Transform& t = *child;

    const TransformData world = TransformExtentions::GetTransformData(t);
    ExpectNear(world.Position(), t.Position());
    ExpectNear(world.Rotation(), t.Rotation());
    // The world snapshot still carries the local scale of 3; only the lossy variant reports 6.
    ExpectNear(world.Scale(), {3, 3, 3});

    const TransformData local = TransformExtentions::GetLocalTransformData(t);
    ExpectNear(local.Position(), {1, 2, 3});
    ExpectNear(local.Rotation(), Quaternion::Euler(30, 0, 0));
    ExpectNear(local.Scale(), {3, 3, 3});

    const TransformData lossy = TransformExtentions::GetTransformDataWithLossyScale(t);
    ExpectNear(lossy.Position(), t.Position());
    ExpectNear(lossy.Scale(), {6, 6, 6});
}

TEST_F(TransformExtentionsTest, DirectionsAreWorldAxesFromTheSnapshotPosition) {
    const Platform::Transform& t = *child;

    const TransformDataWithDirection world = TransformExtentions::GetTransformDataWithDirection(t);
    ExpectNear(world.GetRay().origin, t.Position());
    ExpectNear(world.GetRay().direction, t.Forward());

    const TransformDataWithDirection local = TransformExtentions::GetLocalTransformDataWithDirection(t);
    ExpectNear(local.GetRay().origin, {1, 2, 3});
    // The local variant mixes spaces: the ray starts at the local position but points along the
    // world forward axis, not the local one.
    ExpectNear(local.GetRay().direction, t.Forward());

    const TransformDataWithDirection lossy = TransformExtentions::GetTransformDataWithDirectionAndLossyScale(t);
    ExpectNear(lossy.GetTransformData().Scale(), {6, 6, 6});
    ExpectNear(lossy.GetRay().origin, t.Position());

    // The three variants differ in position or scale, yet must agree on the axes, so one loop
    // checks them all against the transform's world directions.
    const TransformDataWithDirections allAxes[] = {
        TransformExtentions::GetTransformDataWithDirections(t),
        TransformExtentions::GetLocalTransformDataWithDirections(t),
        TransformExtentions::GetTransformDataWithDirectionsAndLossyScale(t),
    };
    for (const TransformDataWithDirections& axes : allAxes) {
        ExpectNear(axes.Up(), t.Up());
        ExpectNear(axes.Right(), t.Right());
        ExpectNear(axes.Forward(), t.Forward());
    }
    // The axes alone cannot tell the variants apart, so the local position and the lossy scale are
    // checked separately.
    ExpectNear(TransformExtentions::GetLocalTransformDataWithDirections(t).GetTransformData().Position(), {1, 2, 3});
    ExpectNear(TransformExtentions::GetTransformDataWithDirectionsAndLossyScale(t).GetTransformData().Scale(),
               {6, 6, 6});
}

}  // namespace
}  // namespace OrcaWorks::Utility
