#include "content/CharacterDatasBuilder.h"

#include <array>
#include <string>
#include <utility>

namespace OrcaWorks::TrailKnot::Content {

namespace {

// A copy of `look` in `color`, so that a level's own colours keep the palette's outline and finish.
std::shared_ptr<Platform::Material> Recolored(const Platform::Material& look, std::string name, Platform::Color color) {
    auto material = std::make_shared<Platform::Material>(look);
    material->name = std::move(name);
    material->color = color;
    return material;
}

// A symbol per colour type, drawn on the characters and target groups of that type so that colour is never the
// only clue.
constexpr std::array<const char*, 8> SYMBOLS{"symbol:circle", "symbol:square", "symbol:triangle", "symbol:diamond",
                                             "symbol:star",   "symbol:cross",  "symbol:hexagon",  "symbol:heart"};

void MarkTypes(Characters::CharacterDatas& datas) {
    for (auto* list : {&datas.materials, &datas.outlineMaterials, &datas.targetSlotMaterials})
        for (std::size_t type = 0; type < list->size(); ++type)
            if ((*list)[type]) (*list)[type]->textureName = SYMBOLS[type % SYMBOLS.size()];
}

}  // namespace

std::shared_ptr<Characters::CharacterDatas> CharacterDatasBuilder::Build(const LevelFile::Tuning& tuning) {
    std::shared_ptr<Characters::CharacterDatas> datas = Characters::CharacterDatas::CreateDefault();
    datas->RunSpeed = tuning.runSpeed;
    datas->RunEase = tuning.runEase;
    if (tuning.colors.empty()) {
        MarkTypes(*datas);
        return datas;
    }

    const Characters::CharacterDatas palette = *datas;
    datas->materials.clear();
    datas->outlineMaterials.clear();
    datas->targetSlotMaterials.clear();
    for (std::size_t type = 0; type < tuning.colors.size(); ++type) {
        const std::string name = "Type" + std::to_string(type);
        const Platform::Color color = tuning.colors[type];
        datas->materials.push_back(Recolored(*palette.materials.front(), name, color));
        datas->outlineMaterials.push_back(Recolored(*palette.outlineMaterials.front(), name + "Outline", color));
        datas->targetSlotMaterials.push_back(Recolored(*palette.targetSlotMaterials.front(), name + "Slot", color));
    }
    MarkTypes(*datas);
    return datas;
}

}  // namespace OrcaWorks::TrailKnot::Content
