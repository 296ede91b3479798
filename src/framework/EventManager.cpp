/*
 * Keeps one reset callback for each event class whose holder has been created, so that ResetAll
 * can empty them all without knowing their types.
 */
#include "framework/EventManager.h"

namespace OrcaWorks::Systems {

namespace {
// A local static exists by the first registration, whatever the order of static initialisation.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void EventManager::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EventManager::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace OrcaWorks::Systems
