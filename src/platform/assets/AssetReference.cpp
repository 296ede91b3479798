/*
 * Loads and releases an asset by key through the current catalogue, holding at most one load's
 * handle.
 */
#include "platform/assets/AssetReference.h"

#include <utility>

#include "platform/assets/AssetCatalog.h"

namespace OrcaWorks::Platform {

AssetReference::AssetReference(std::string assetKey) : key(std::move(assetKey)) {}

AssetHandle AssetReference::LoadAssetAsync() {
    ReleaseAsset();
    operationHandle = AssetCatalog::Current().LoadAssetAsync(key);
    return operationHandle;
}

void AssetReference::ReleaseAsset() {
    if (operationHandle == nullptr) return;
    AssetCatalog::Current().Release(operationHandle);
    // Once cleared, a repeated call returns early instead of releasing the same load twice.
    operationHandle.reset();
}

}  // namespace OrcaWorks::Platform
