// A reference that takes only materials.
#pragma once

#include "platform/assets/AssetReferenceT.h"
#include "platform/rendering/Material.h"

namespace OrcaWorks::Systems {

class MaterialReference : public Platform::AssetReferenceT<Platform::Material> {
public:
    using AssetReferenceT::AssetReferenceT;
};

}  // namespace OrcaWorks::Systems
