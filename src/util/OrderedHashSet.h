// A hash set that enumerates its elements in insertion order, with the usual set algebra.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>

#include "util/InsertionOrderedTable.h"
#include "util/KeyHash.h"

namespace OrcaWorks::Utility {

// Elements keep the order in which they were first added; removal closes the gap. The set operations accept
// any range of elements (duplicates in it count once) and work when that range is this set itself.
template <typename T, typename THash = KeyHash<T>>
class OrderedHashSet {
    struct Identity {
        const T& operator()(const T& element) const { return element; }
    };
    using Table = InsertionOrderedTable<T, T, Identity, THash>;

public:
    using ElementType = T;
    using Hasher = THash;
    // Elements are immutable in place: changing one would break the index.
    using iterator = typename Table::const_iterator;
    using const_iterator = typename Table::const_iterator;

    OrderedHashSet() = default;
    template <std::ranges::input_range TElements>
    explicit OrderedHashSet(const TElements& elements) {
        UnionWith(elements);
    }

    std::size_t Count() const { return table.Size(); }
    // Whether the element was new.
    bool Add(const T& element) {
        if (Contains(element)) return false;
        table.Append(element);
        return true;
    }
    // Whether the element was present.
    bool Remove(const T& element) { return table.Erase(element); }
    bool Contains(const T& element) const { return table.Find(element) != table.end(); }
    void Clear() { table.Clear(); }

    // Replaces the contents with the elements of `elements`.
    template <std::ranges::input_range TElements>
    void CopyFrom(const TElements& elements) {
        OrderedHashSet copy(elements);
        table.Swap(copy.table);
    }

    template <std::ranges::input_range TElements>
    void UnionWith(const TElements& other) {
        // Adding an element that is already present changes nothing, so `other` may alias this set.
        for (const auto& element : other) Add(element);
    }
    template <std::ranges::input_range TElements>
    void ExceptWith(const TElements& other) {
        const OrderedHashSet removed(other);
        for (const T& element : removed) Remove(element);
    }
    template <std::ranges::input_range TElements>
    void IntersectWith(const TElements& other) {
        const OrderedHashSet kept(other);
        table.EraseIf([&kept](const T& element) { return !kept.Contains(element); });
    }
    // Keeps the elements in exactly one of the two; elements new to this set are appended in `other`'s order.
    template <std::ranges::input_range TElements>
    void SymmetricExceptWith(const TElements& other) {
        const OrderedHashSet toggled(other);
        for (const T& element : toggled)
            if (!Remove(element)) table.Append(element);
    }

    template <std::ranges::input_range TElements>
    bool IsSubsetOf(const TElements& other) const {
        return AllContainedIn(OrderedHashSet(other));
    }
    template <std::ranges::input_range TElements>
    bool IsProperSubsetOf(const TElements& other) const {
        const OrderedHashSet others(other);
        return others.Count() > Count() && AllContainedIn(others);
    }
    template <std::ranges::input_range TElements>
    bool IsSupersetOf(const TElements& other) const {
        return std::ranges::all_of(other, [this](const auto& element) { return Contains(element); });
    }
    template <std::ranges::input_range TElements>
    bool IsProperSupersetOf(const TElements& other) const {
        const OrderedHashSet others(other);
        return Count() > others.Count() && IsSupersetOf(others);
    }
    template <std::ranges::input_range TElements>
    bool Overlaps(const TElements& other) const {
        return std::ranges::any_of(other, [this](const auto& element) { return Contains(element); });
    }
    template <std::ranges::input_range TElements>
    bool SetEquals(const TElements& other) const {
        const OrderedHashSet others(other);
        return others.Count() == Count() && IsSupersetOf(others);
    }

    const_iterator begin() const { return table.begin(); }
    const_iterator end() const { return table.end(); }

private:
    // Whether every element of this set is in `others`.
    bool AllContainedIn(const OrderedHashSet& others) const {
        return std::ranges::all_of(table, [&others](const T& element) { return others.Contains(element); });
    }

    Table table;
};

}  // namespace OrcaWorks::Utility
