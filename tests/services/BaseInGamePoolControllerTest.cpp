/*
 * Exercises a controller that spawns pooled copies and keeps its own ordered list of them,
 * separate from the pool manager's record of what is in use. The two can disagree when a copy is
 * returned directly to the manager, and several tests cause exactly that. Despawning goes through
 * the list, so a controller returns what it has listed and ignores the rest.
 */
#include "services/BaseInGamePoolController.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestPoolControllers.h"
#include "platform/pool/PoolManager.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Systems::Testing;
using Platform::PoolManager;

class BaseInGamePoolControllerTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        controller = CreateController<RedPoolController>("Red");
    }

    PoolToken* SpawnAt(Platform::Vector3 position) {
        return controller->Spawn(token, position, Platform::Quaternion::Identity());
    }
    // Copies the list in spawn order and keeps duplicates, so the tests can compare exact
    // contents.
    std::vector<PoolToken*> Listed() const {
        std::vector<PoolToken*> items;
        for (const auto& entry : controller->SpawnedObjects()) items.push_back(entry.Get());
        return items;
    }

    RedPoolController* controller = nullptr;
    // One template for the whole fixture. The pool is looked up by it, so the counts below cover
    // every copy spawned from it.
    Platform::Template token = TokenTemplate("Token");
};

TEST_F(BaseInGamePoolControllerTest, SpawnsUnderAParentOrAtAPlaceAndRemembersInOrder) {
    Platform::GameObject* parent = Platform::GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    PoolToken* placed = SpawnAt({1, 2, 3});
    PoolToken* child = controller->Spawn(token, &parent->GetTransform());
    EXPECT_TRUE(Platform::Vector3::Approximately(placed->GetTransform().Position(), {1, 2, 3}));
    EXPECT_EQ(placed->GetGameObject().GetParent(), nullptr);
    EXPECT_EQ(child->GetGameObject().GetParent(), parent);
    // A child spawned without a position sits at its parent's place.
    EXPECT_TRUE(Platform::Vector3::Approximately(child->GetTransform().Position(), {10, 0, 0}));
    EXPECT_EQ(Listed(), (std::vector<PoolToken*>{placed, child}));
}

// Returning the copy directly leaves a stale entry, and respawning it adds a second for the same
// object. Despawn then removes one: {first, first, other} becomes {first, other}, and the
// remaining entry refers to a copy that is no longer spawned.
TEST_F(BaseInGamePoolControllerTest, DespawnForgetsOnlyTheFirstEntryOfAReusedCopy) {
    PoolToken* first = SpawnAt({});
    PoolManager::Current().Despawn(&first->GetGameObject());  // put back behind the controller's back
    PoolToken* reused = SpawnAt({});
    ASSERT_EQ(reused, first);
    PoolToken* other = SpawnAt({});
    ASSERT_EQ(Listed(), (std::vector<PoolToken*>{first, first, other}));

    controller->Despawn(first);
    EXPECT_EQ(Listed(), (std::vector<PoolToken*>{first, other}));
    EXPECT_FALSE(PoolManager::IsSpawned(&first->GetGameObject()));
}

// Ownership is decided by the list, not by type or template: both controllers are of the same type
// and use the same template. Null is ignored too.
TEST_F(BaseInGamePoolControllerTest, DespawnOfAStrangerLeavesItAlone) {
    RedPoolController* elsewhere = CreateController<RedPoolController>("Elsewhere");
    PoolToken* stranger = elsewhere->Spawn(token, {}, Platform::Quaternion::Identity());
    PoolToken* own = SpawnAt({});
    controller->Despawn(stranger);
    controller->Despawn(nullptr);
    EXPECT_TRUE(PoolManager::IsSpawned(&stranger->GetGameObject()));
    EXPECT_EQ(Listed(), (std::vector<PoolToken*>{own}));
}

TEST_F(BaseInGamePoolControllerTest, DespawnAllReturnsEverythingListedAndTheCopiesAreReused) {
    controller->DespawnAll();  // an empty list: nothing to do

    PoolToken* a = SpawnAt({});
    PoolToken* b = SpawnAt({});
    // This copy is already back when DespawnAll reaches its entry. It must not be returned twice,
    // so the available count is 2 and not 3.
    PoolManager::Current().Despawn(&a->GetGameObject());  // still listed
    controller->DespawnAll();
    EXPECT_TRUE(controller->SpawnedObjects().empty());
    EXPECT_FALSE(PoolManager::IsSpawned(&b->GetGameObject()));
    EXPECT_EQ(PoolManager::Current().GetPool(token).AvailableCount(), 2u);

    SpawnAt({});
    SpawnAt({});
    EXPECT_EQ(PoolManager::Current().GetPool(token).AvailableCount(), 0u) << "both copies came back into use";
}

// The builder adds nothing, so the copy has no component to return. Spawn then gives null, lists
// nothing and returns the copy, which keeps the pool's spawned count at zero.
TEST_F(BaseInGamePoolControllerTest, CopyWithoutThePooledComponentIsPutBack) {
    const Platform::Template plain("Plain", [](Platform::GameObject&) {});
    EXPECT_EQ(controller->Spawn(plain, {}, Platform::Quaternion::Identity()), nullptr);
    EXPECT_TRUE(controller->SpawnedObjects().empty());
    EXPECT_EQ(PoolManager::Current().GetPool(plain).SpawnedCount(), 0u);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "Pooled copy 'Plain' has no PoolToken on its root; it is put back"));
}

}  // namespace
}  // namespace OrcaWorks::Systems
