/*
 * Checks that a Transform's cached world values follow every change made above it. The fixture
 * builds a chain of root, child and grandchild; the tests read a world value so that it is cached,
 * change an ancestor or the parent, and read again. The last test compares the cached values with
 * ones worked out afresh by the static Chain helpers.
 */
#include "platform/objects/Transform.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class TransformTest : public Testing::EngineTest {
protected:
    // The world values worked out up the chain from the local values alone, as a read did before caching.
    static Quaternion ChainRotation(const Transform& t) {
        const Transform* p = t.Parent();
        return p != nullptr ? ChainRotation(*p) * t.LocalRotation() : t.LocalRotation();
    }
    // Multiplies axis by axis up the chain and ignores rotation, which is the value LossyScale is
    // held to.
    static Vector3 ChainScale(const Transform& t) {
        const Transform* p = t.Parent();
        return p != nullptr ? Vector3::Scale(ChainScale(*p), t.LocalScale()) : t.LocalScale();
    }
    // The local position is scaled, then turned, then moved by the parent's world values. Keep
    // this order: scaling after the turn would stretch the wrong axes when the scale is uneven.
    static Vector3 ChainPosition(const Transform& t) {
        const Transform* p = t.Parent();
        if (p == nullptr) return t.LocalPosition();
        return ChainPosition(*p) + ChainRotation(*p) * Vector3::Scale(ChainScale(*p), t.LocalPosition());
    }

    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        child = GameObject::CreateChild("Child", *root);
        grandchild = GameObject::CreateChild("Grandchild", *child);
    }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

TEST_F(TransformTest, AChangeAboveReachesEveryCachedWorldValueBelow) {
    child->GetTransform().SetLocalPosition({1, 0, 0});
    grandchild->GetTransform().SetLocalPosition({0, 0, 2});
    // This read matters in itself: without a cached value, the checks below could not catch a
    // stale one.
    EXPECT_TRUE(Vector3::Approximately({1, 0, 2}, grandchild->GetTransform().Position()));  // cached now

    root->GetTransform().SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(Vector3::Approximately({11, 0, 2}, grandchild->GetTransform().Position()));

    root->GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The offset from the root is {1, 0, 2}. A turn of 90 degrees about y takes x to -z and z to
    // x, giving {2, 0, -1}, and the root's 10 makes it {12, 0, -1}.
    EXPECT_TRUE(Vector3::Approximately({12, 0, -1}, grandchild->GetTransform().Position()));
    EXPECT_TRUE(Vector3::Approximately({0, 90, 0}, grandchild->GetTransform().EulerAngles()));

    root->GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Vector3::Approximately({2, 2, 2}, grandchild->GetTransform().LossyScale()));
    // The turned offset {2, 0, -1} doubles to {4, 0, -2} before the root's 10 is added.
    EXPECT_TRUE(Vector3::Approximately({14, 0, -2}, grandchild->GetTransform().Position()));
    // Runs the steps backwards: less the position leaves {4, 0, 0}, turned back {0, 0, 4}, and
    // halved {0, 0, 2}.
    EXPECT_TRUE(Vector3::Approximately({0, 0, 2}, grandchild->GetTransform().InverseTransformPoint({18, 0, -2})));

    const Matrix4x4& matrix = grandchild->GetTransform().LocalToWorldMatrix();
    EXPECT_TRUE(Vector3::Approximately({14, 0, -2}, matrix.MultiplyPoint3x4({0, 0, 0})));
    // Moves the child after the matrix was read, so the matrix must be renewed as well. The
    // grandchild's local {0, 0, 2}, doubled and turned, gives {4, 0, 0}.
    child->GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(
        Vector3::Approximately({4, 0, 0}, grandchild->GetTransform().LocalToWorldMatrix().MultiplyPoint3x4({0, 0, 0})));
}

TEST_F(TransformTest, ReparentingMovesTheCachedWorldPlacementWithTheNewParent) {
    GameObject* other = GameObject::Create("Other");
    other->GetTransform().SetPosition({0, 5, 0});
    grandchild->GetTransform().SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(Vector3::Approximately({1, 1, 1}, grandchild->GetTransform().Position()));

    // With false the local {1, 1, 1} is kept, so the world position jumps to the new parent's: 5 +
    // 1 = 6 in y.
    grandchild->GetTransform().SetParent(&other->GetTransform(), false);
    EXPECT_TRUE(Vector3::Approximately({1, 6, 1}, grandchild->GetTransform().Position()));
    other->GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Vector3::Approximately({1, 1, 1}, grandchild->GetTransform().Position()));

    // With true the world position is kept. The grandchild is a root from here on, so moving its
    // former parent must leave it alone.
    grandchild->GetTransform().SetParent(nullptr, true);
    other->GetTransform().SetPosition({9, 9, 9});
    EXPECT_TRUE(Vector3::Approximately({1, 1, 1}, grandchild->GetTransform().Position()));
}

TEST_F(TransformTest, CachedValuesAreBitForBitThoseOfTheChainWorkedOutOnEveryRead) {
    root->GetTransform().SetLocalEulerAngles({13, 71, -29});
    root->GetTransform().SetLocalScale({1.3f, 0.7f, 2.1f});
    child->GetTransform().SetLocalPosition({0.31f, -1.7f, 4.9f});
    child->GetTransform().SetLocalEulerAngles({-41, 5, 88});
    grandchild->GetTransform().SetLocalPosition({2.2f, 0.01f, -3.3f});
    for (int step = 0; step < 5; ++step) {
        root->GetTransform().SetLocalPosition({0.1f * static_cast<float>(step), 3.0f, -0.7f});
        const Transform& t = grandchild->GetTransform();
        // Compared with ==, not Approximately. Float results depend on the order of operations, so
        // regrouping the sums in the Chain helpers or in Transform can fail this test although the
        // values are nearly equal.
        EXPECT_EQ(ChainPosition(t), t.Position());
        EXPECT_EQ(ChainRotation(t), t.Rotation());
        EXPECT_EQ(ChainScale(t), t.LossyScale());
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
