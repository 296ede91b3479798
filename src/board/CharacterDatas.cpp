/*
 * Builds the fallback palette, turning each swatch into three materials: plain, outlined and slot.
 * One pass appends to all three lists, which keeps their indices aligned: type 3 is Yellow,
 * YellowOutline and YellowSlot.
 */
#include "board/CharacterDatas.h"

#include <array>
#include <string>

namespace OrcaWorks::TrailKnot::Characters {

std::shared_ptr<CharacterDatas> CharacterDatas::CreateDefault() {
    struct Swatch {
        const char* name;
        Platform::Color color;
    };
    static constexpr std::array<Swatch, 5> palette{{
        {"Red", {0.90f, 0.22f, 0.21f, 1.0f}},
        {"Blue", {0.12f, 0.53f, 0.90f, 1.0f}},
        {"Green", {0.26f, 0.63f, 0.28f, 1.0f}},
        {"Yellow", {0.99f, 0.85f, 0.21f, 1.0f}},
        {"Purple", {0.56f, 0.14f, 0.67f, 1.0f}},
    }};
    auto datas = std::make_shared<CharacterDatas>();
    for (const Swatch& swatch : palette) {
        const std::string name = swatch.name;
        auto plain = std::make_shared<Platform::Material>();
        plain->name = name;
        plain->color = swatch.color;
        // Copying the plain material carries its colour over, so only the differences are set
        // below. Each list holds its own objects, and changing one look later leaves the other two
        // alone.
        auto outlined = std::make_shared<Platform::Material>(*plain);
        outlined->name = name + "Outline";
        outlined->outlined = true;
        outlined->outlineColor = Platform::Color::White();
        outlined->outlineWidth = 0.05f;
        auto slot = std::make_shared<Platform::Material>(*plain);
        slot->name = name + "Slot";
        datas->materials.push_back(plain);
        datas->outlineMaterials.push_back(outlined);
        datas->targetSlotMaterials.push_back(slot);
    }
    return datas;
}

}  // namespace OrcaWorks::TrailKnot::Characters
