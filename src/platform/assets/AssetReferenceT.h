// A reference that takes only assets of one class (TAsset): the catalogue's loaders give them as
// std::shared_ptr<TAsset>.
#pragma once

#include <any>
#include <memory>

#include "platform/assets/AssetReference.h"

namespace OrcaWorks::Platform {

template <typename TAsset>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;

    bool ValidateAsset(const std::any& asset) const override {
        return std::any_cast<std::shared_ptr<TAsset>>(&asset) != nullptr;
    }
};

}  // namespace OrcaWorks::Platform
