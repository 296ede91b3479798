/*
 * Describes how a level's character is assembled, as templates whose functions fill an empty root
 * object. Build's function creates the model and collider, adds the element visuals and the
 * animator, and collects pointers to them in a CharacterParts that is finally moved into the
 * Character component. The character data and the merge template are made once in the constructor
 * and shared by the templates built afterwards. The static helpers for elements and sounds need no
 * builder, so other kinds of character can use them on their own root.
 */
#include "content/CharacterTemplateBuilder.h"

#include <utility>
#include <vector>

#include "audio/GameSoundNames.h"
#include "board/Character.h"
#include "board/CharacterAnimator.h"
#include "board/CharacterMerge.h"
#include "content/ElementVisualBuilder.h"
#include "content/GameModels.h"
#include "content/SoundComponentBuilder.h"
#include "elements/Barrel.h"
#include "elements/Bomb.h"
#include "elements/Ice.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/rendering/Animator.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/SkinnedMeshRenderer.h"

namespace OrcaWorks::TrailKnot::Content {

using Characters::Character;
using Characters::CharacterParts;
using LevelElements::LevelElementType;
using Platform::GameObject;

namespace {

// An inactive child filled by `build`; the character shows it when needed.
template <typename Build>
auto AddElement(GameObject& root, const char* name, Build build) {
    // Switched off before `build` fills it; what `build` returns is handed on for the caller's
    // parts.
    GameObject* visual = GameObject::CreateChild(name, root);
    visual->SetActive(false);
    return build(*visual);
}

}  // namespace

void CharacterTemplateBuilder::AddLevelElements(GameObject& root, Characters::CharacterParts& parts,
                                                LevelElementType levelElement, int bombTurnCount) {
    // All three visuals are built whatever `levelElement` is; the switch below only picks which
    // one starts as the active element.
    parts.barrel = AddElement(root, CharacterTemplateParts::BARREL, ElementVisualBuilder::BuildBarrel);
    parts.ice = AddElement(root, CharacterTemplateParts::ICE, ElementVisualBuilder::BuildIce);
    // Wrapped in a lambda because BuildBomb takes the turn count besides the object.
    parts.bomb = AddElement(root, CharacterTemplateParts::BOMB, [bombTurnCount](GameObject& visual) {
        return ElementVisualBuilder::BuildBomb(visual, bombTurnCount);
    });
    switch (levelElement) {
        case LevelElementType::Barrel: parts.activeLevelElement = parts.barrel; break;
        case LevelElementType::Ice: parts.activeLevelElement = parts.ice; break;
        case LevelElementType::Bomb: parts.activeLevelElement = parts.bomb; break;
        // activeLevelElement keeps the value CharacterParts starts with.
        case LevelElementType::None:
        case LevelElementType::Pipe: break;
    }
}

void CharacterTemplateBuilder::AddSounds(GameObject& root) {
    using Names = Systems::GameSoundNames;
    // The element sounds too: ice and barrels go dark as they break, the character stays.
    SoundComponentBuilder::Add(
        root, {Names::TAP, Names::NO_ROUTE, Names::ARRIVE, Names::ICE_CRACK, Names::ICE_BREAK, Names::BARREL_OPEN,
               Names::BOMB_TICK, Names::BOMB_TICK_URGENT, Names::BOMB_EXPLODE});
}

// Falling back to the default here means Build's function can use the data without a null check.
CharacterTemplateBuilder::CharacterTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> datas)
    : characterDatas(datas ? std::move(datas) : Characters::CharacterDatas::CreateDefault()),
      mergeTemplate(BuildMergeTemplate()) {}

// The function captures copies of the shared pointers and numbers, not `this`, so the template can
// outlive the builder. The data itself is shared, not cloned: a change to it is seen by each
// template that holds it.
Platform::Template CharacterTemplateBuilder::Build(int type, LevelElementType levelElement, int bombTurnCount) const {
    return Platform::Template("Character", [type, levelElement, bombTurnCount, datas = characterDatas,
                                            merge = mergeTemplate](GameObject& root) {
        CharacterParts parts;
        parts.characterDatas = datas;
        parts.characterMergeTemplate = merge;
        parts.type = type;

        GameObject* model = GameObject::CreateChild(CharacterTemplateParts::MODEL, root);
        model->GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
        model->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});  // a capsule 0.8 high standing on the cell
        auto* body = model->AddComponent<Platform::SkinnedMeshRenderer>();
        body->SetCustomShape(GameModels::CHARACTER);
        // A type outside the palette is given no material here: with 8 types, 0 to 7 get one,
        // while -1 and 8 are skipped.
        if (type >= 0 && type < datas->TypeCount()) body->SetMaterial(datas->materials[static_cast<std::size_t>(type)]);
        parts.skinnedMesh = body;
        parts.characterModel = model;

        // Centred at the same height as the body but on the root, and at 0.9 a little taller than
        // the 0.8 of the model.
        auto* collider = root.AddComponent<Platform::CapsuleCollider>();
        collider->SetCenter({0.0f, 0.4f, 0.0f});
        collider->SetRadius(0.3f);
        collider->SetHeight(0.9f);
        parts.m_collider = collider;

        CharacterTemplateBuilder::AddLevelElements(root, parts, levelElement, bombTurnCount);

        // The Animator sits on the model child, its controller on the root. This must come before
        // the next step, which moves `parts` away; a part filled in later would not reach the
        // Character.
        parts.characterAnimator = root.AddComponent<Characters::CharacterAnimator>(
            Platform::Ref<Platform::Animator>(model->AddComponent<Platform::Animator>()));
        root.AddComponent<Character>(std::move(parts));
        CharacterTemplateBuilder::AddSounds(root);
    });
}

// Static and without captures, so the constructor can call it while the members are still being
// initialised.
Platform::Template CharacterTemplateBuilder::BuildMergeTemplate() {
    return Platform::Template("CharacterMerge", [](GameObject& root) {
        GameObject* burst = GameObject::CreateChild(CharacterTemplateParts::BURST, root);
        auto* particles = burst->AddComponent<Platform::ParticleEffect>();
        particles->SetDuration(1.0f);
        root.AddComponent<Characters::CharacterMerge>(
            std::vector<Platform::Ref<Platform::ParticleEffect>>{Platform::Ref<Platform::ParticleEffect>(particles)});
        SoundComponentBuilder::Add(root, {Systems::GameSoundNames::BURST});
    });
}

}  // namespace OrcaWorks::TrailKnot::Content
