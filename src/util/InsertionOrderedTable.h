// Storage shared by the insertion-ordered dictionary and set.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace OrcaWorks::Utility {

// Nodes live in a list, so enumeration follows insertion order and survives removals; a hash index from key
// to node gives O(1) average look-ups. `TKeyOf` is a function object that returns a node's key.
template <typename TKey, typename TNode, typename TKeyOf, typename THash>
class InsertionOrderedTable {
public:
    using NodeList = std::list<TNode>;
    using iterator = typename NodeList::iterator;
    using const_iterator = typename NodeList::const_iterator;

    InsertionOrderedTable() = default;
    // The index holds iterators into `nodes`, so a copy must index its own nodes.
    InsertionOrderedTable(const InsertionOrderedTable& other) : nodes(other.nodes) { Reindex(); }
    InsertionOrderedTable& operator=(const InsertionOrderedTable& other) {
        if (this != &other) {
            InsertionOrderedTable copy(other);
            Swap(copy);
        }
        return *this;
    }
    // Moving a list keeps iterators to its nodes valid; they then belong to the destination.
    InsertionOrderedTable(InsertionOrderedTable&&) noexcept = default;
    InsertionOrderedTable& operator=(InsertionOrderedTable&&) noexcept = default;
    ~InsertionOrderedTable() = default;

    std::size_t Size() const { return nodes.size(); }

    iterator Find(const TKey& key) {
        const auto found = index.find(key);
        return found == index.end() ? nodes.end() : found->second;
    }
    const_iterator Find(const TKey& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nodes.cend() : const_iterator(found->second);
    }

    // Appends a node built from `args`; its key must not be in the table yet.
    template <typename... Args>
    iterator Append(Args&&... args) {
        nodes.emplace_back(std::forward<Args>(args)...);
        const iterator last = std::prev(nodes.end());
        try {
            index.emplace(TKeyOf{}(*last), last);
        } catch (...) {
            nodes.pop_back();
            throw;
        }
        return last;
    }

    bool Erase(const TKey& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        nodes.erase(found->second);
        index.erase(found);
        return true;
    }

    // Removes every node for which `predicate(node)` holds; the others keep their order.
    template <typename TPredicate>
    void EraseIf(TPredicate predicate) {
        for (iterator it = nodes.begin(); it != nodes.end();) {
            if (predicate(std::as_const(*it))) {
                index.erase(TKeyOf{}(*it));
                it = nodes.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear() {
        index.clear();
        nodes.clear();
    }

    void Swap(InsertionOrderedTable& other) noexcept {
        nodes.swap(other.nodes);
        index.swap(other.index);
    }

    iterator begin() { return nodes.begin(); }
    iterator end() { return nodes.end(); }
    const_iterator begin() const { return nodes.begin(); }
    const_iterator end() const { return nodes.end(); }

private:
    void Reindex() {
        index.reserve(nodes.size());
        for (iterator it = nodes.begin(); it != nodes.end(); ++it) index.emplace(TKeyOf{}(*it), it);
    }

    NodeList nodes;
    std::unordered_map<TKey, iterator, THash> index;
};

}  // namespace OrcaWorks::Utility
