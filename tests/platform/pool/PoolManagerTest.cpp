/*
 * Exercises a pool that builds objects from a template, hands them out and keeps returned ones for
 * the next request. The fixture's template counts its builds and puts a recorder on both the root
 * and a child, so a test can tell reuse from construction and read the exact order of callbacks. A
 * copy is either out, in a scene or under a parent, or put away under an inactive holder in the
 * persistent scene. The tests follow copies through that cycle, including when a copy or the
 * holder is destroyed by other code.
 */
#include "platform/pool/PoolManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/pool/IPoolable.h"
#include "platform/pool/PooledObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::ElementsAre;

// Logs the pool's notifications and the component's own lifecycle callbacks into one list, which
// shows how the two interleave.
class PoolRecorder : public Component, public IPoolable {
public:
    PoolRecorder(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}

    void OnSpawned() override { log.push_back(label + ".OnSpawned"); }
    void OnDespawned() override { log.push_back(label + ".OnDespawned"); }

protected:
    void OnCreated() override { log.push_back(label + ".OnCreated"); }
    void OnEnabled() override { log.push_back(label + ".OnEnabled"); }
    void OnDisabled() override { log.push_back(label + ".OnDisabled"); }

private:
    // Held by reference so that the recorders on root and child append to the same list; that list
    // must outlive them.
    std::vector<std::string>& log;
    std::string label;
};

class PoolManagerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder runs only when the pool needs a new copy, so the builds count stays put on
        // reuse. The offset (0, 1, 0) gives the template a placement that can be told apart from
        // the parent's and from the origin.
        star = Template("Star", [this](GameObject& root) {
            ++builds;
            root.GetTransform().SetLocalPosition({0, 1, 0});
            root.AddComponent<PoolRecorder>(hooks, "root");
            GameObject::CreateChild("Glow", root)->AddComponent<PoolRecorder>(hooks, "glow");
        });
    }

    PoolManager& pools() { return PoolManager::Current(); }

    Template star;
    int builds = 0;
    std::vector<std::string> hooks;
};

TEST_F(PoolManagerTest, DespawnedCopyIsReusedReactivatedAndPlacedAgain) {
    GameObject* board = GameObject::Create("Board");
    board->GetTransform().SetPosition({10, 0, 0});

    GameObject* first = pools().Spawn(star, {1, 2, 3}, Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(PoolManager::IsSpawned(first));
    EXPECT_EQ(first->GetComponent<PooledObject>()->GetTemplate(), star);
    first->GetTransform().SetLocalScale({0, 0, 0});  // e.g. shrunk away by a tween

    EXPECT_TRUE(pools().Despawn(first));
    EXPECT_FALSE(PoolManager::IsSpawned(first));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->GetScene(), &engine().Scenes().GetPersistentScene()) << "kept under the pool's holder";
    EXPECT_FALSE(first->GetParent()->IsActiveSelf());

    // Spawning under a parent applies the template's offset locally: (10, 0, 0) + (0, 1, 0) gives
    // (10, 1, 0).
    GameObject* again = pools().Spawn(star, &board->GetTransform());
    EXPECT_EQ(again, first);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(again->GetParent(), board);
    EXPECT_TRUE(Vector3::Approximately(again->GetTransform().Position(), {10, 1, 0})) << "the template's placement";
    EXPECT_EQ(again->GetTransform().LocalScale(), Vector3::One());

    pools().Despawn(again);
    // An explicit position replaces the template's offset instead of adding to it, and without a
    // parent the copy becomes a root of the active scene.
    GameObject* loose = pools().Spawn(star, {5, 5, 5}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(loose, first);
    EXPECT_EQ(loose->GetParent(), nullptr);
    EXPECT_EQ(loose->GetScene(), &engine().Scenes().GetActiveScene());
    EXPECT_TRUE(Vector3::Approximately(loose->GetTransform().Position(), {5, 5, 5}));

    GameObject* second = pools().Spawn(star);
    EXPECT_NE(second, first) << "nothing to reuse while the first is out";
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(pools().GetPool(star).SpawnedCount(), 2u);
}

TEST_F(PoolManagerTest, SpawnUnderAParentKeepsLocalOrWorldPlacementAsAsked) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({0, 0, 5});
    Transform& p = parent->GetTransform();
    // The first pass builds two copies and its closing DespawnAll puts them away, so the second
    // pass gets the same two back and must place them alike. The local copy lands at (0, 0, 5) +
    // (0, 1, 0) = (0, 1, 5); the world one stays at (0, 1, 0) despite its parent.
    for (const bool reused : {false, true}) {
        SCOPED_TRACE(reused ? "reused" : "fresh");
        GameObject* local = pools().Spawn(star, &p);
        GameObject* world = pools().Spawn(star, &p, true);
        EXPECT_TRUE(Vector3::Approximately(local->GetTransform().Position(), {0, 1, 5}));
        EXPECT_TRUE(Vector3::Approximately(world->GetTransform().Position(), {0, 1, 0}));
        EXPECT_EQ(world->GetParent(), parent);
        pools().DespawnAll(star);
    }
    EXPECT_EQ(builds, 2);
}

TEST_F(PoolManagerTest, NotificationsReachEveryPoolableComponentAndListeners) {
    ObjectPool& pool = pools().GetPool(star);
    std::vector<std::string> events;
    pool.AddSpawnListener([&](GameObject& copy) {
        events.push_back("spawned " + copy.GetName());
        EXPECT_TRUE(copy.IsActiveInHierarchy());
    });
    const int despawnId = pool.AddDespawnListener([&](GameObject& copy) {
        events.push_back("despawned " + copy.GetName());
        EXPECT_TRUE(copy.IsActiveInHierarchy()) << "still in place when told";
    });

    GameObject* copy = pools().Spawn(star);
    EXPECT_THAT(hooks, ElementsAre("root.OnCreated", "root.OnEnabled", "glow.OnCreated", "glow.OnEnabled",
                                   "root.OnSpawned", "glow.OnSpawned"));
    hooks.clear();
    copy->Find("Glow")->SetActive(false);  // inactive parts of the copy are told too
    // Drops the OnDisabled that switching Glow off has just logged. Glow is then already off when
    // the despawn deactivates the root, so only the root reports OnDisabled there, after both have
    // heard OnDespawned.
    hooks.clear();

    pools().Despawn(copy);
    EXPECT_THAT(hooks, ElementsAre("root.OnDespawned", "glow.OnDespawned", "root.OnDisabled"));
    hooks.clear();

    // The root is still put away, so Glow becomes active in the hierarchy only with the next
    // spawn, and its OnEnabled follows the root's.
    copy->Find("Glow")->SetActive(true);
    pools().Spawn(star);
    EXPECT_THAT(hooks, ElementsAre("root.OnEnabled", "glow.OnEnabled", "root.OnSpawned", "glow.OnSpawned"))
        << "a reused copy is not created again";
    EXPECT_THAT(events, ElementsAre("spawned Star", "despawned Star", "spawned Star"));

    pool.RemoveListener(despawnId);
    pools().Despawn(copy);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(PoolManagerTest, DespawnRefusesWhatIsNotOut) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_FALSE(pools().Despawn(plain));
    EXPECT_TRUE(plain->IsActiveSelf()) << "left as it is";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Despawn of 'Plain', which no pool spawned; it is left as it is"));
    EXPECT_FALSE(pools().Despawn(nullptr));

    GameObject* copy = pools().Spawn(star);
    ASSERT_TRUE(pools().Despawn(copy));
    hooks.clear();
    // A second return must not store the copy twice, or two later spawns could hand out the same
    // object; hence one available, not two.
    EXPECT_FALSE(pools().Despawn(copy)) << "already put away";
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(pools().GetPool(star).AvailableCount(), 1u);
}

TEST_F(PoolManagerTest, DespawnAllReturnsOneTemplateOrEvery) {
    const Template coin("Coin", [](GameObject&) {});
    GameObject* s1 = pools().Spawn(star);
    GameObject* s2 = pools().Spawn(star);
    GameObject* c1 = pools().Spawn(coin);

    pools().DespawnAll(star);
    EXPECT_FALSE(PoolManager::IsSpawned(s1));
    EXPECT_FALSE(PoolManager::IsSpawned(s2));
    EXPECT_TRUE(PoolManager::IsSpawned(c1));

    // Takes one of the two stored stars, so once everything is returned two are available again,
    // not three.
    pools().Spawn(star);
    pools().DespawnAll();
    EXPECT_EQ(pools().GetPool(star).SpawnedCount(), 0u);
    EXPECT_EQ(pools().GetPool(coin).SpawnedCount(), 0u);
    EXPECT_EQ(pools().GetPool(star).AvailableCount(), 2u);
}

TEST_F(PoolManagerTest, CopiesDestroyedElsewhereAreForgotten) {
    GameObject* level = GameObject::Create("Level");
    pools().Spawn(star, &level->GetTransform());
    GameObject* kept = pools().Spawn(star);
    pools().Despawn(kept);

    level->DestroyImmediate();
    EXPECT_EQ(pools().GetPool(star).SpawnedCount(), 0u);
    pools().DespawnAll();  // nothing left to despawn, nothing dangling

    // Destroying the holder takes the stored copy with it, so the next spawn is the third build.
    // The lookup relies on the holder being the first root of the persistent scene.
    engine().Scenes().GetPersistentScene().GetRootObjects().front()->DestroyImmediate();  // the holder
    EXPECT_EQ(pools().GetPool(star).AvailableCount(), 0u);
    GameObject* fresh = pools().Spawn(star);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(builds, 3);
    ASSERT_TRUE(pools().Despawn(fresh));
    EXPECT_EQ(pools().GetPool(star).AvailableCount(), 1u) << "a new holder was made";
}

TEST_F(PoolManagerTest, ReusedLooseCopiesGoToTheSceneActiveNow) {
    GameObject* copy = pools().Spawn(star);
    pools().Despawn(copy);
    Scene& game = engine().Scenes().CreateScene("Game");
    engine().Scenes().SetActiveScene(game);
    EXPECT_EQ(pools().Spawn(star), copy);
    EXPECT_EQ(copy->GetScene(), &game);
    EXPECT_EQ(game.GetRootObjects().size(), 1u) << "nothing else left behind";
}

TEST_F(PoolManagerTest, EmptyTemplateSpawnsNothing) {
    EXPECT_EQ(pools().Spawn(Template()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Spawn called with an empty template"));
}

}  // namespace
}  // namespace OrcaWorks::Platform
