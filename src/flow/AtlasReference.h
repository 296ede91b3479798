// A reference that takes only sprite atlases.
#pragma once

#include "platform/assets/AssetReferenceT.h"
#include "platform/storage/SpriteAtlas.h"

namespace OrcaWorks::Systems {

class AtlasReference : public Platform::AssetReferenceT<Platform::SpriteAtlas> {
public:
    using AssetReferenceT::AssetReferenceT;
};

}  // namespace OrcaWorks::Systems
