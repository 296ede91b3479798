// An ordered list of callbacks, each removable by the id its registration returned.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace OrcaWorks::Platform {

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id (never 0) for Remove; an empty function is refused with 0.
    int Add(Listener listener) {
        if (!listener) return 0;
        entries.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    // False when no listener has that id (already removed, or never added here).
    bool Remove(int id) {
        return std::erase_if(entries, [id](const Entry& e) { return e.first == id; }) > 0;
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }

    // Calls the listeners in registration order. A listener may add or remove listeners while this runs:
    // those added wait for the next call, those removed are not called any more.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries;
        for (const auto& [id, listener] : snapshot)
            if (Contains(id)) listener(args...);
    }

private:
    using Entry = std::pair<int, Listener>;

    bool Contains(int id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.first == id; });
    }

    std::vector<Entry> entries;
    int lastId = 0;
};

}  // namespace OrcaWorks::Platform
