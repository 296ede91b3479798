#include "flow/CatalogAssetManager.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

CatalogAssetManager& CatalogAssetManager::Current() {
    return Platform::Engine::Current().GetModule<CatalogAssetManager>();
}

void CatalogAssetManager::OnShutdown() {
    // The catalogue drops everything it loaded at shutdown too: the handles are simply forgotten.
    CurrentOperations.clear();
    referenceHolders.clear();
    keyListHolders.clear();
    holders.clear();
}

}  // namespace OrcaWorks::Systems
