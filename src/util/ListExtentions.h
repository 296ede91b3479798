// Random picks from lists, list copies, and returning a list of pooled objects to their pools.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/pool/PoolManager.h"
#include "platform/random/Random.h"

namespace OrcaWorks::Utility {

// Every random pick draws a uniform index through the shared seeded generator, so replays repeat it. A pick
// from an empty list, or with every position excluded, throws std::out_of_range.
class ListExtentions {
public:
    ListExtentions() = delete;

    // A random element of a list or array; `index` receives its position.
    template <std::ranges::random_access_range TList>
    static std::ranges::range_value_t<TList> GetRandom(const TList& list, int& index) {
        index = DrawIndex(std::ranges::size(list));
        return std::ranges::begin(list)[index];
    }
    template <std::ranges::random_access_range TList>
    static std::ranges::range_value_t<TList> GetRandom(const TList& list) {
        int index = 0;
        return GetRandom(list, index);
    }

    // A random element among those whose positions are not in `notIncludedIndexes`. `index` receives the
    // element's place among the eligible elements in list order, not its position in `list`.
    template <std::ranges::random_access_range TList>
    static std::ranges::range_value_t<TList> GetRandom(const TList& list, const std::vector<int>& notIncludedIndexes,
                                                       int& index) {
        std::vector<std::size_t> eligible;
        for (std::size_t i = 0; i < std::ranges::size(list); ++i)
            if (std::find(notIncludedIndexes.begin(), notIncludedIndexes.end(), static_cast<int>(i)) ==
                notIncludedIndexes.end())
                eligible.push_back(i);
        index = DrawIndex(eligible.size());
        return std::ranges::begin(list)[static_cast<std::ptrdiff_t>(eligible[static_cast<std::size_t>(index)])];
    }
    template <std::ranges::random_access_range TList>
    static std::ranges::range_value_t<TList> GetRandom(const TList& list, const std::vector<int>& notIncludedIndexes) {
        int index = 0;
        return GetRandom(list, notIncludedIndexes, index);
    }

    // A random element, removed from the list.
    template <typename T>
    static T GetRandomAndRemove(std::vector<T>& list) {
        const auto position = list.begin() + DrawIndex(list.size());
        T element = std::move(*position);
        list.erase(position);
        return element;
    }

    // A new list of the same elements in the same order, with capacity equal to the count.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        copy.assign(list.begin(), list.end());
        return copy;
    }
    template <typename T, std::size_t N>
    static std::array<T, N> Clone(const std::array<T, N>& array) {
        return array;
    }

    // A new list of copies made by each element's own Clone(). Elements that are handles (smart pointers,
    // optionals) are cloned through them, and an empty handle stays empty.
    template <typename T>
    static std::vector<T> DeepClone(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        for (const T& element : list) copy.push_back(CloneElement(element));
        return copy;
    }

    // Puts every element back into the pool it was spawned from, at once and in list order, and leaves the list
    // empty. Elements are pooled copies' root objects or components on them, as pointers or Refs; empty ones
    // are skipped. The list is emptied first, so despawn hooks that remove themselves from it (or add to it)
    // are safe; whatever they add stays in the list.
    template <typename T>
    static void DespawnCachedList(std::vector<T>& list) {
        std::vector<T> despawned;
        despawned.swap(list);
        Platform::PoolManager& pools = Platform::PoolManager::Current();
        for (const T& element : despawned) pools.Despawn(PooledObjectOf(element));
    }

private:
    static Platform::GameObject* PooledObjectOf(Platform::GameObject* object) { return object; }
    static Platform::GameObject* PooledObjectOf(const Platform::Component* component) {
        return component != nullptr ? &component->GetGameObject() : nullptr;
    }
    template <typename U>
    static Platform::GameObject* PooledObjectOf(const Platform::Ref<U>& ref) {
        return PooledObjectOf(ref.Get());
    }

    static int DrawIndex(std::size_t count) {
        if (count == 0) throw std::out_of_range("cannot pick a random element: no element to pick from");
        return Platform::Random::Shared().Range(0, static_cast<int>(count));
    }

    template <typename T>
    static T CloneElement(const T& element) {
        if constexpr (requires {
                          element->Clone();
                          static_cast<bool>(element);
                      })
            return element ? T(element->Clone()) : T{};
        else
            return T(element.Clone());
    }
};

}  // namespace OrcaWorks::Utility
