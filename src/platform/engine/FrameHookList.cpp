/*
 * Binary search on the registration number finds where an entry is or belongs. During a walk,
 * removal only marks and insertion adjusts the walk's index, so changes made by a visit keep the
 * walk's place.
 */
#include "platform/engine/FrameHookList.h"

#include <algorithm>

namespace OrcaWorks::Platform {

std::vector<FrameHookList::Entry>::iterator FrameHookList::Find(std::uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const Entry& entry, std::uint64_t value) { return entry.order < value; });
}

void FrameHookList::Add(const std::shared_ptr<Component>& component, std::uint64_t order) {
    const auto at = Find(order);
    if (at != entries.end() && at->order == order) {
        // Adding back an entry removed earlier in the same walk clears its mark; it keeps its
        // place.
        at->removed = false;
        return;
    }
    const std::size_t index = static_cast<std::size_t>(at - entries.begin());
    entries.insert(at, Entry{order, component});
    // With next at 3, an insert at 1 moves the entry just visited from 2 to 3, so next becomes 4
    // to avoid repeating it. An insert at 3 is visited next.
    if (walking && index < next) ++next;
}

void FrameHookList::Remove(std::uint64_t order) {
    const auto at = Find(order);
    if (at == entries.end() || at->order != order) return;
    if (walking) {
        at->removed = true;
        removedDuringWalk = true;
    } else {
        entries.erase(at);
    }
}

void FrameHookList::DropRemoved() {
    removedDuringWalk = false;
    std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
}

void FrameHookList::DropExpired() {
    if (walking) return;
    std::erase_if(entries, [](const Entry& entry) { return entry.component.expired(); });
}

}  // namespace OrcaWorks::Platform
