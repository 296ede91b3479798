/*
 * Stores animation parameters by name. Firing a trigger updates three records together, and
 * ResetTrigger undoes only the pending mark, so the count and last name stay.
 */
#include "platform/rendering/Animator.h"

namespace OrcaWorks::Platform {

void Animator::SetTrigger(const std::string& name) {
    pendingTriggers.insert(name);
    ++triggerCounts[name];
    lastTrigger = name;
}

void Animator::ResetTrigger(const std::string& name) { pendingTriggers.erase(name); }

int Animator::GetTriggerCount(const std::string& name) const {
    const auto it = triggerCounts.find(name);
    return it == triggerCounts.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    // Looked up with find, because operator[] would add an entry for each unknown name that is
    // asked for.
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

void Animator::ResetValues() {
    pendingTriggers.clear();
    lastTrigger.clear();
    bools.clear();
    floats.clear();
}

}  // namespace OrcaWorks::Platform
