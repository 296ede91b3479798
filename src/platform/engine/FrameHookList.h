// The components that take one frame hook, kept in registration order while hooks subscribe and unsubscribe
// them, so a frame visits only those and in the order a walk over every component would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace OrcaWorks::Platform {

class Component;

class FrameHookList {
public:
    // `order` is the component's registration number; an entry already there is left alone.
    void Add(const std::shared_ptr<Component>& component, std::uint64_t order);
    void Remove(std::uint64_t order);
    void Clear() { entries.clear(); }

    // Calls `visit(component)` for each entry registered before `orderLimit`, in order, while `visit` returns
    // true. Entries added or removed by `visit` are honoured: one added ahead of the walk is visited, one
    // removed is not, and none is visited twice.
    template <typename Visit>
    void Walk(std::uint64_t orderLimit, Visit&& visit) {
        walking = true;
        next = 0;
        while (next < entries.size() && entries[next].order < orderLimit) {
            const Entry& entry = entries[next++];
            if (entry.removed) continue;
            const std::shared_ptr<Component> component = entry.component.lock();
            if (component && !visit(*component)) break;
        }
        walking = false;
        if (removedDuringWalk) DropRemoved();
    }

    // Entries whose component has gone without being removed (its owner freed without destruction hooks).
    void DropExpired();

private:
    struct Entry {
        std::uint64_t order;
        std::weak_ptr<Component> component;
        bool removed = false;  // taken out during a walk; erased when it ends
    };
    std::vector<Entry>::iterator Find(std::uint64_t order);
    void DropRemoved();

    std::vector<Entry> entries;  // ascending order
    std::size_t next = 0;        // index of the entry the walk visits next
    bool walking = false;
    // Removals during a walk only mark their entry, so a walk that unsubscribes everything it visits (the
    // first-frame hooks) stays linear.
    bool removedDuringWalk = false;
};

}  // namespace OrcaWorks::Platform
