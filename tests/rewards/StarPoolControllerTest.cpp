/*
 * Follows a star from the pool to the level and back. Get places a star in the world, hiding or
 * collecting it changes the star alone, and Despawn returns it for a later Get to hand out again.
 * The pool object is made from the content template after the registry exists, because pools are
 * also looked up through a system there.
 */
#include "rewards/StarPoolController.h"

#include <gtest/gtest.h>

#include "content/StarTemplateBuilder.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "rewards/Star.h"
#include "services/GamePlayPoolSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot {
namespace {

using Platform::GameObject;
using Platform::Vector3;

class StarPoolControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        pool = GameObject::Create("Stars")->AddComponent<StarPoolController>(Content::StarTemplateBuilder::Build());
    }

    StarPoolController* pool = nullptr;
};

TEST_F(StarPoolControllerTest, GetPlacesAVisibleUncollectedStarWithoutParentOrRotation) {
    Star* star = pool->Get({1, 0, 2});
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(Vector3::Approximately(star->GetTransform().Position(), {1, 0, 2}));
    EXPECT_EQ(star->GetGameObject().GetParent(), nullptr);
    EXPECT_NEAR(Platform::Quaternion::Angle(star->GetTransform().Rotation(), Platform::Quaternion::Identity()), 0.0f,
                0.01f);
    EXPECT_TRUE(star->IsSpriteVisible());
    EXPECT_FALSE(star->Collected());
    // The sprite floats 0.05 above the star's own position, which is kept exactly as requested.
    EXPECT_TRUE(Vector3::Approximately(star->SpritePosition(), {1, 0.05f, 2}));
    EXPECT_EQ(pool->SpawnedObjects().size(), 1u);
}

// Hiding is purely visual: the star still counts as spawned and has to be despawned separately.
TEST_F(StarPoolControllerTest, HiddenSpriteLeavesTheStarSpawned) {
    Star* star = pool->Get({});
    star->HideSprite();
    EXPECT_FALSE(star->IsSpriteVisible());
    EXPECT_TRUE(Platform::PoolManager::IsSpawned(&star->GetGameObject()));
}

// State left by the previous use must not leak into the next one. The pointer comparison proves
// that this is the same object, so its visible and uncollected state comes from a reset and not
// from a fresh copy.
TEST_F(StarPoolControllerTest, ReusedStarStartsVisibleAndUncollected) {
    Star* star = pool->Get({});
    star->HideSprite();
    star->SetCollected();
    EXPECT_TRUE(star->Collected());
    pool->Despawn(star);
    EXPECT_TRUE(pool->SpawnedObjects().empty());

    Star* again = pool->Get({5, 0, 5});
    EXPECT_EQ(again, star) << "the pool hands the same star out again";
    EXPECT_TRUE(again->IsSpriteVisible());
    EXPECT_FALSE(again->Collected());
    EXPECT_TRUE(Vector3::Approximately(again->GetTransform().Position(), {5, 0, 5}));
}

// The lookup goes by controller type and skips disabled pools, so callers must be ready for null.
TEST_F(StarPoolControllerTest, CharactersFindTheEnabledPoolByItsType) {
    auto* system = Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>();
    EXPECT_EQ(system->GetPoolManager<StarPoolController>(), pool);
    pool->SetEnabled(false);
    EXPECT_EQ(system->GetPoolManager<StarPoolController>(), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot
