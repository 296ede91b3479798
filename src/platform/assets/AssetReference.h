// A reference to one asset of the catalogue by its key. It loads its asset itself and keeps that load's handle,
// so that it can let the asset go again. Kinds of reference restrict which assets they take (ValidateAsset).
#pragma once

#include <any>
#include <string>

#include "platform/assets/AssetOperation.h"

namespace OrcaWorks::Platform {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetKey);
    virtual ~AssetReference() = default;
    AssetReference(const AssetReference&) = default;
    AssetReference& operator=(const AssetReference&) = default;
    AssetReference(AssetReference&&) = default;
    AssetReference& operator=(AssetReference&&) = default;

    // The catalogue key of the asset; references with the same key refer to the same asset.
    const std::string& RuntimeKey() const { return key; }

    // Loads the asset from the catalogue. A load made earlier through this reference is released first.
    virtual AssetHandle LoadAssetAsync();
    // Whether this kind of reference takes the asset, or the asset at the path; a plain reference takes any.
    virtual bool ValidateAsset(const std::any& asset) const { return asset.has_value(); }
    virtual bool ValidateAsset(const std::string& path) const { return !path.empty(); }
    // Lets go of what LoadAssetAsync loaded; nothing when it loaded nothing.
    virtual void ReleaseAsset();
    // The handle of the last load through this reference, or none.
    const AssetHandle& OperationHandle() const { return operationHandle; }

private:
    std::string key;
    AssetHandle operationHandle;
};

}  // namespace OrcaWorks::Platform
