/*
 * Checks how pool controllers register themselves by type and how the system uses that
 * registration. Enabling a controller enters it under its exact type if the type is free, and
 * disabling one clears the type's entry. DespawnAll then goes through the registered controllers
 * alone, so a second controller of a taken type keeps its objects.
 */
#include "services/GamePlayPoolSystem.h"

#include <gtest/gtest.h>

#include "TestPoolControllers.h"
#include "framework/Orca.h"
#include "platform/pool/PoolManager.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Systems::Testing;

class GamePlayPoolSystemTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
    }
    GamePlayPoolSystem& System() { return *Orca::GetSystem<GamePlayPoolSystem>(); }
};

// Runs once for each controller being switched off. When the second is disabled, the entry goes
// although the first held it, and the first does not take it back; the second gets the type on
// being enabled again.
TEST_F(GamePlayPoolSystemTest, FirstEnabledControllerOfATypeKeepsTheRegistration) {
    for (const bool disableFirst : {true, false}) {
        SCOPED_TRACE(disableFirst);
        auto* first = CreateController<RedPoolController>("First");
        auto* second = CreateController<RedPoolController>("Second");
        EXPECT_EQ(System().GetPoolManager<RedPoolController>(), first);

        (disableFirst ? first : second)->SetEnabled(false);
        EXPECT_EQ(System().GetPoolManager<RedPoolController>(), nullptr) << "either one removes the type";

        (disableFirst ? first : second)->SetEnabled(true);
        EXPECT_EQ(System().GetPoolManager<RedPoolController>(), disableFirst ? first : second) << "re-registered";
        // Destroyed at once because no frame runs between the rounds; a controller left over would
        // still hold the type when the next round creates its own.
        first->GetGameObject().DestroyImmediate();
        second->GetGameObject().DestroyImmediate();
    }
}

// Both controller types share one base class over the same pooled component, so a lookup by base
// would wrongly find the red one.
TEST_F(GamePlayPoolSystemTest, LookupIsByExactType) {
    CreateController<RedPoolController>("Red");
    EXPECT_EQ(System().GetPoolManager<BluePoolController>(), nullptr);
    EXPECT_NE(System().GetPoolManager<RedPoolController>(), nullptr);
}

TEST_F(GamePlayPoolSystemTest, DespawnAllEmptiesEveryRegisteredController) {
    auto* red = CreateController<RedPoolController>("Red");
    auto* blue = CreateController<BluePoolController>("Blue");
    // The type is already taken by the controller above, so this one stays out of the registry and
    // its token must survive.
    auto* unregistered = CreateController<BluePoolController>("Blue again");
    const Platform::Template redToken = TokenTemplate("RedToken");
    const Platform::Template blueToken = TokenTemplate("BlueToken");
    PoolToken* a = red->Spawn(redToken, {}, Platform::Quaternion::Identity());
    PoolToken* b = red->Spawn(redToken, nullptr);
    PoolToken* c = blue->Spawn(blueToken, {}, Platform::Quaternion::Identity());
    PoolToken* d = unregistered->Spawn(blueToken, {}, Platform::Quaternion::Identity());

    System().DespawnAll();

    // The tokens are still dereferenced here: despawning hands an object back to its pool and does
    // not destroy it.
    for (PoolToken* token : {a, b, c}) EXPECT_FALSE(Platform::PoolManager::IsSpawned(&token->GetGameObject()));
    EXPECT_TRUE(red->SpawnedObjects().empty());
    EXPECT_TRUE(blue->SpawnedObjects().empty());
    EXPECT_TRUE(Platform::PoolManager::IsSpawned(&d->GetGameObject())) << "only registered controllers are asked";
}

}  // namespace
}  // namespace OrcaWorks::Systems
