// The per-type look and the walking tune shared by every character and cell of a level.
#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/Material.h"
#include "platform/tween/Ease.h"

namespace OrcaWorks::TrailKnot::Characters {

// The three material lists are parallel: index i is character type i, and their length is the number of types.
struct CharacterDatas {
    using MaterialList = std::vector<std::shared_ptr<Platform::Material>>;

    float RunSpeed = 10.0f;  // world units per second along the walk
    Platform::Ease RunEase = Platform::Ease::Linear;
    MaterialList materials;
    MaterialList outlineMaterials;
    MaterialList targetSlotMaterials;

    int TypeCount() const { return static_cast<int>(materials.size()); }

    // A small palette for levels whose data file gives no materials: red, blue, green, yellow, purple.
    static std::shared_ptr<CharacterDatas> CreateDefault();
};

}  // namespace OrcaWorks::TrailKnot::Characters
