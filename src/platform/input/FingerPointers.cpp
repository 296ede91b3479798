/*
 * Keeps pointer ids small by searching the held map afresh, so an id is free again once its finger
 * is released.
 */
#include "platform/input/FingerPointers.h"

#include <algorithm>

namespace OrcaWorks::Platform {

int FingerPointers::Press(std::int64_t finger) {
    if (const auto found = held.find(finger); found != held.end()) return found->second;
    // With first = 1 and ids 1 and 3 held, the search stops at 2.
    int id = first;
    const auto uses = [&id](const auto& entry) { return entry.second == id; };
    while (std::any_of(held.begin(), held.end(), uses)) ++id;
    held.emplace(finger, id);
    return id;
}

std::optional<int> FingerPointers::Find(std::int64_t finger) const {
    const auto found = held.find(finger);
    if (found == held.end()) return std::nullopt;
    return found->second;
}

}  // namespace OrcaWorks::Platform
