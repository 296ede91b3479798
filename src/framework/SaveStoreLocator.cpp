/*
 * Holds one process-wide finder and passes each savable's request for its store on to it.
 */
#include "framework/SaveStoreLocator.h"

#include <utility>

namespace OrcaWorks::Systems {

SaveStoreLocator::Finder& SaveStoreLocator::finder() {
    // Built on first use, so Install works even during another file's static initialisation.
    static Finder installed;
    return installed;
}

void SaveStoreLocator::Install(Finder newFinder) { finder() = std::move(newFinder); }

bool SaveStoreLocator::IsInstalled() { return static_cast<bool>(finder()); }

ISaveStore* SaveStoreLocator::For(ISavable& asking) { return finder() ? finder()(asking) : nullptr; }

}  // namespace OrcaWorks::Systems
