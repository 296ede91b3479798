// A dictionary that enumerates its pairs in insertion order and looks keys up in O(1) on average.
#pragma once

#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "util/InsertionOrderedTable.h"
#include "util/KeyHash.h"

namespace OrcaWorks::Utility {

// Enumeration order is insertion order: overwriting a value keeps its key's place, removing a key closes the
// gap, a new key goes to the end. The board relies on this to list its cells in the order it created them.
template <typename TKey, typename TValue, typename THash = KeyHash<TKey>>
class OrderedDictionary {
    struct PairKey {
        const TKey& operator()(const std::pair<const TKey, TValue>& pair) const { return pair.first; }
    };
    using Table = InsertionOrderedTable<TKey, std::pair<const TKey, TValue>, PairKey, THash>;

public:
    using KeyType = TKey;
    using ValueType = TValue;
    using Hasher = THash;
    using Pair = std::pair<const TKey, TValue>;
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    OrderedDictionary() = default;
    // A copy of any range of key/value pairs (a map, a vector of pairs, another dictionary).
    template <std::ranges::input_range TPairs>
    explicit OrderedDictionary(const TPairs& pairs) {
        CopyFrom(pairs);
    }

    // The value of `key`; a missing key is first added at the end with a default value.
    TValue& operator[](const TKey& key) {
        iterator found = table.Find(key);
        if (found == table.end())
            found = table.Append(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
        return found->second;
    }
    // The value of `key`; throws std::out_of_range when the key is missing.
    TValue& at(const TKey& key) { return FindExisting(*this, key); }
    const TValue& at(const TKey& key) const { return FindExisting(*this, key); }

    bool ContainsKey(const TKey& key) const { return table.Find(key) != table.end(); }
    // Adds a new pair at the end; throws std::invalid_argument when the key is already present.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
        table.Append(key, std::move(value));
    }
    // Whether the key was present.
    bool Remove(const TKey& key) { return table.Erase(key); }
    // Copies the value of `key` into `value` when present; leaves `value` alone otherwise.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const const_iterator found = table.Find(key);
        if (found == table.end()) return false;
        value = found->second;
        return true;
    }
    void Clear() { table.Clear(); }
    std::size_t Count() const { return table.Size(); }

    std::vector<TKey> Keys() const {
        return Collect([](const Pair& pair) { return pair.first; });
    }
    std::vector<TValue> Values() const {
        return Collect([](const Pair& pair) { return pair.second; });
    }

    // Replaces the contents with the pairs of `pairs` in their order; a later equal key overwrites an earlier
    // one. `pairs` may be this dictionary itself or a view of it.
    template <std::ranges::input_range TPairs>
    void CopyFrom(const TPairs& pairs) {
        OrderedDictionary copy;
        for (const auto& [key, value] : pairs) copy.Set(key, value);
        table.Swap(copy.table);
    }

    iterator begin() { return table.begin(); }
    iterator end() { return table.end(); }
    const_iterator begin() const { return table.begin(); }
    const_iterator end() const { return table.end(); }

protected:
    // Overwrites the value of an existing key in place or appends a new pair; needs no default value.
    void Set(const TKey& key, const TValue& value) {
        const iterator found = table.Find(key);
        if (found == table.end())
            table.Append(key, value);
        else
            found->second = value;
    }

private:
    template <typename TSelf>
    static auto& FindExisting(TSelf& self, const TKey& key) {
        const auto found = self.table.Find(key);
        if (found == self.table.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return found->second;
    }

    template <typename TProjection>
    auto Collect(TProjection projection) const {
        std::vector<std::decay_t<decltype(projection(std::declval<const Pair&>()))>> items;
        items.reserve(table.Size());
        for (const Pair& pair : table) items.push_back(projection(pair));
        return items;
    }

    Table table;
};

}  // namespace OrcaWorks::Utility
