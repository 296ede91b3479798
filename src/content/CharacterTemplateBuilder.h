// Builds the base character template of a level from its character data: a body with a renderer and an
// animation controller, the touch collider, the barrel, ice and bomb visuals, and the merge effect.
#pragma once

#include <memory>

#include "board/Character.h"
#include "board/CharacterDatas.h"
#include "elements/Bomb.h"
#include "elements/LevelElementType.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a character copy, for tools and tests that look parts up.
struct CharacterTemplateParts {
    static constexpr const char* MODEL = "Model";
    static constexpr const char* BARREL = "Barrel";
    static constexpr const char* ICE = "Ice";
    static constexpr const char* BOMB = "Bomb";
    static constexpr const char* BURST = "Burst";
};

class CharacterTemplateBuilder {
public:
    // Without data the default palette is used.
    explicit CharacterTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas = {});

    // A character of `type` that starts under `levelElement` (None and Pipe: no element); its bomb counts
    // `bombTurnCount` moves. Every call makes a distinct template; all of them share this builder's data and
    // merge effect.
    Platform::Template Build(int type,
                             LevelElements::LevelElementType levelElement = LevelElements::LevelElementType::None,
                             int bombTurnCount = LevelElements::BombParts::DEFAULT_TURN_COUNT) const;

    // Adds the barrel, ice and bomb visuals (inactive children of `root`) to `parts` and makes the one named by
    // `levelElement` the active element; shared by every kind of character.
    static void AddLevelElements(Platform::GameObject& root, Characters::CharacterParts& parts,
                                 LevelElements::LevelElementType levelElement, int bombTurnCount);
    // The sounds every kind of character makes, its elements' included.
    static void AddSounds(Platform::GameObject& root);

    const std::shared_ptr<Characters::CharacterDatas>& CharacterDatas() const { return characterDatas; }
    const Platform::Template& MergeTemplate() const { return mergeTemplate; }

private:
    static Platform::Template BuildMergeTemplate();

    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    Platform::Template mergeTemplate;
};

}  // namespace OrcaWorks::TrailKnot::Content
