/*
 * Keeps one finder function in the state of the current engine, so installing, testing and asking
 * all act on that engine's copy; an empty function yields null instead of being called.
 */
#include "framework/SaveStoreLocator.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

namespace {
struct InstalledFinder {
    SaveStoreLocator::Finder finder;
};
}  // namespace

SaveStoreLocator::Finder& SaveStoreLocator::finder() {
    return Platform::Engine::Current().State<InstalledFinder>().finder;
}

void SaveStoreLocator::Install(Finder newFinder) { finder() = std::move(newFinder); }

bool SaveStoreLocator::IsInstalled() { return static_cast<bool>(finder()); }

ISaveStore* SaveStoreLocator::For(ISavable& asking) { return finder() ? finder()(asking) : nullptr; }

}  // namespace OrcaWorks::Systems
