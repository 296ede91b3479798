/*
 * Checks the list helpers on plain values first and on pooled objects second. The random tests
 * rely on many draws or a fixed seed, not on one expected pick. The despawn tests spawn their
 * pieces through a fixture that hooks each one to a shared log; OnDespawned writes to that log, so
 * a test can compare the order in which pieces were put away with their order in the list.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"
#include "platform/pool/IPoolable.h"
#include "platform/pool/PoolManager.h"
#include "platform/random/Random.h"
#include "support/EngineTest.h"
#include "util/ListExtentions.h"

namespace OrcaWorks::Utility {
namespace {

using ListExtentionsTest = Testing::EngineTest;

TEST_F(ListExtentionsTest, GetRandomReportsThePickedPosition) {
    const std::vector<int> list = {10, 20, 30, 40};
    const std::array<int, 3> array = {5, 6, 7};
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // Starts outside the valid range, so a call that left index untouched would fail the first
        // assertion. The ASSERT forms end the test before a bad index can reach the unchecked
        // list[...] below.
        int index = -1;
        const int picked = ListExtentions::GetRandom(list, index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        EXPECT_EQ(picked, list[static_cast<std::size_t>(index)]);
        seen.insert(picked);

        const int fromArray = ListExtentions::GetRandom(array, index);
        EXPECT_EQ(fromArray, array.at(static_cast<std::size_t>(index)));
    }
    // With even draws, the chance that 200 of them miss one of the four values is about 4 ×
    // 0.75^200, far below 1e-20, so a failure here points to a position that is not being picked.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ListExtentionsTest, GetRandomWithExcludedIndexesReportsThePlaceAmongTheEligible) {
    const std::vector<int> list = {10, 20, 30, 40, 50};
    // Position 9 lies outside the five-element list and must be ignored. With 0 and 2 left out,
    // the reported index counts within {20, 40, 50}: picking 40 gives 1, although 40 sits at
    // position 3 of the list.
    const std::vector<int> notIncluded = {0, 2, 9};
    const std::vector<int> eligible = {20, 40, 50};
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        int index = -1;
        const int picked = ListExtentions::GetRandom(list, notIncluded, index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(picked, eligible[static_cast<std::size_t>(index)]);
        seen.insert(picked);
    }
    EXPECT_EQ(seen, (std::set<int>{20, 40, 50}));
}

TEST_F(ListExtentionsTest, PicksRepeatWithTheSeed) {
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    Platform::Random::Shared().Seed(7);
    std::vector<int> first;
    for (int draw = 0; draw < 20; ++draw) first.push_back(ListExtentions::GetRandom(list));

    // The first 20 draws moved the shared generator on, so it needs the same seed again before the
    // second run can match.
    Platform::Random::Shared().Seed(7);
    std::vector<int> second;
    for (int draw = 0; draw < 20; ++draw) second.push_back(ListExtentions::GetRandom(list));
    EXPECT_EQ(first, second);
}

TEST_F(ListExtentionsTest, NothingToPickThrows) {
    std::vector<int> empty;
    int index = 0;
    EXPECT_THROW(ListExtentions::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ListExtentions::GetRandom(empty, index), std::out_of_range);
    EXPECT_THROW(ListExtentions::GetRandomAndRemove(empty), std::out_of_range);
    EXPECT_THROW(ListExtentions::GetRandom(std::vector<int>{1, 2}, {0, 1}), std::out_of_range);
}

TEST_F(ListExtentionsTest, GetRandomAndRemoveTakesThePickOutKeepingTheOrder) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    std::vector<int> taken;
    while (!list.empty()) {
        const std::vector<int> before = list;
        const int picked = ListExtentions::GetRandomAndRemove(list);
        std::vector<int> expected = before;
        // Erasing by value takes out exactly one element only because the five values are
        // distinct. Comparing whole vectors also catches a removal that fills the gap with the
        // last element.
        std::erase(expected, picked);
        EXPECT_EQ(list, expected);
        taken.push_back(picked);
    }
    EXPECT_EQ(std::set<int>(taken.begin(), taken.end()), (std::set<int>{1, 2, 3, 4, 5}));
}

struct Part {
    int value = 0;
    std::shared_ptr<Part> Clone() const { return std::make_shared<Part>(*this); }
};

TEST_F(ListExtentionsTest, CloneSharesElementsAndDeepCloneCopiesThem) {
    std::vector<std::shared_ptr<Part>> list = {std::make_shared<Part>(Part{1}), nullptr,
                                               std::make_shared<Part>(Part{3})};
    // Spare room gives the capacity check below its meaning: the copy has to be sized to its 3
    // elements, not to the 50 reserved here.
    list.reserve(50);

    const auto shallow = ListExtentions::Clone(list);
    EXPECT_EQ(shallow, list);
    EXPECT_EQ(shallow.capacity(), 3u);

    const auto deep = ListExtentions::DeepClone(list);
    ASSERT_EQ(deep.size(), 3u);
    EXPECT_NE(deep[0], list[0]);
    EXPECT_EQ(deep[0]->value, 1);
    EXPECT_EQ(deep[1], nullptr);  // an empty element stays empty
    EXPECT_EQ(deep[2]->value, 3);
    list[0]->value = 100;
    EXPECT_EQ(deep[0]->value, 1);
}

// ---- Returning pooled objects ----

// Records the order of despawns and, like a cache that tidies itself, leaves its list when put away.
class CachedPiece : public Platform::Component, public Platform::IPoolable {
public:
    // Shrinks the cache while it is being worked through. With {a, b, c}, putting a away leaves
    // {b, c}, so a loop that simply moved on to index 1 would reach c and miss b.
    void OnDespawned() override {
        if (despawnOrder != nullptr) despawnOrder->push_back(this);
        if (cache != nullptr) std::erase(*cache, this);
    }

    std::vector<CachedPiece*>* despawnOrder = nullptr;
    std::vector<CachedPiece*>* cache = nullptr;
};

class ListExtentionsDespawnTest : public Testing::EngineTest {
protected:
    CachedPiece* Spawn() {
        Platform::GameObject* copy = Platform::PoolManager::Current().Spawn(piece);
        auto* component = copy->GetComponent<CachedPiece>();
        component->despawnOrder = &despawnOrder;
        return component;
    }

    Platform::Template piece{"Piece", [](Platform::GameObject& root) { root.AddComponent<CachedPiece>(); }};
    std::vector<CachedPiece*> despawnOrder;
};

TEST_F(ListExtentionsDespawnTest, ReturnsEveryElementToItsPoolInListOrder) {
    std::vector<CachedPiece*> cache = {Spawn(), Spawn(), Spawn()};
    const std::vector<CachedPiece*> spawned = cache;
    for (CachedPiece* element : cache) element->cache = &cache;  // each removes itself while being put away

    ListExtentions::DespawnCachedList(cache);

    EXPECT_TRUE(cache.empty());
    EXPECT_EQ(despawnOrder, spawned);
    for (CachedPiece* element : spawned) EXPECT_FALSE(Platform::PoolManager::IsSpawned(&element->GetGameObject()));
    EXPECT_EQ(Platform::PoolManager::Current().GetPool(piece).AvailableCount(), 3u);
}

TEST_F(ListExtentionsDespawnTest, TakesObjectsAndRefsAndSkipsEmptyOnes) {
    CachedPiece* first = Spawn();
    CachedPiece* second = Spawn();
    // These pieces have no cache set, so they do not take themselves out of a list; the two lists
    // end up empty only if DespawnCachedList clears them itself.
    std::vector<Platform::GameObject*> objects = {&first->GetGameObject(), nullptr};
    std::vector<Platform::Ref<CachedPiece>> refs = {second, nullptr};

    ListExtentions::DespawnCachedList(objects);
    ListExtentions::DespawnCachedList(refs);

    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(refs.empty());
    EXPECT_EQ(despawnOrder, (std::vector<CachedPiece*>{first, second}));
}

}  // namespace
}  // namespace OrcaWorks::Utility
