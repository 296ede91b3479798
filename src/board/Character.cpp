/*
 * Runs a character on the board from creation to the end of its walk: its look, the level element
 * that covers or accompanies it, and the walk itself. Type, path availability and picking all feed
 * RefreshTypeMaterial, which derives the material afresh from those three. The active element
 * decides whether the character can be selected and receives news of vacated neighbouring cells.
 * MovePathAsync drops stars, walks a simplified route, leaves a merge effect and destroys the
 * object. The token made in OnCreated ends a walk early when the object is destroyed or the game
 * ends.
 */
#include "board/Character.h"

#include <cstddef>
#include <utility>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/CharacterAnimator.h"
#include "board/CharacterMerge.h"
#include "board/CharacterMoveEvent.h"
#include "board/GridElement.h"
#include "elements/Barrel.h"
#include "elements/Bomb.h"
#include "elements/Ice.h"
#include "elements/LevelElementBase.h"
#include "flow/LevelEndEvents.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "rewards/StarPoolController.h"
#include "services/GamePlayPoolSystem.h"

namespace OrcaWorks::TrailKnot::Characters {

using LevelElements::LevelElementType;
using Platform::Vector3;

namespace {
constexpr int WALK_PATH_RESOLUTION = 10;
constexpr float WALK_LOOK_AHEAD = 0.01f;  // a fraction of the whole walk's length
constexpr float SHAKE_DURATION = 0.3f;
constexpr float SHAKE_STRENGTH = 0.2f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 1.0f;
}  // namespace

// Null character data is replaced by the default set, which is why later methods use
// characterDatas without a null check.
Character::Character(CharacterParts parts)
    : characterDatas(parts.characterDatas ? std::move(parts.characterDatas) : CharacterDatas::CreateDefault()),
      skinnedMesh(std::move(parts.skinnedMesh)),
      characterAnimator(std::move(parts.characterAnimator)),
      characterMergeTemplate(std::move(parts.characterMergeTemplate)),
      characterModel(std::move(parts.characterModel)),
      m_collider(std::move(parts.m_collider)),
      barrel(std::move(parts.barrel)),
      ice(std::move(parts.ice)),
      bomb(std::move(parts.bomb)),
      activeLevelElement(std::move(parts.activeLevelElement)),
      type(parts.type) {}

CharacterAnimator* Character::GetCharacterAnimator() const { return characterAnimator.Get(); }

LevelElements::LevelElementBase* Character::ActiveLevelElement() const { return activeLevelElement.Get(); }

void Character::SetActiveLevelElement(LevelElements::LevelElementBase* element) { activeLevelElement = element; }

void Character::SetPathAvailable(bool isAvailable) {
    isPathAvailable = isAvailable;
    RefreshTypeMaterial();
}

void Character::SetType(int value) {
    type = value;
    RefreshTypeMaterial();
}

void Character::SetRandomType() { SetType(Platform::Random::Shared().Range(0, characterDatas->TypeCount())); }

// Looked up on first need and again whenever the cached reference is empty. DropStars copes with a
// null result.
StarPoolController* Character::GetStarPoolController() {
    if (!_starPoolController)
        _starPoolController =
            Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>()->GetPoolManager<StarPoolController>();
    return _starPoolController.Get();
}

// A bomb is the one element that leaves its character selectable; with a barrel or ice active the
// character is refused, as it is while moving or blocked.
bool Character::IsSelectAvailable() const {
    if (isMoving || isBlocked) return false;
    const LevelElements::LevelElementBase* element = ActiveLevelElement();
    return element == nullptr || element->GetLevelElementType() == LevelElementType::Bomb;
}

void Character::RefreshTypeMaterial() {
    Platform::MeshRenderer* renderer = skinnedMesh.Get();
    if (renderer == nullptr) return;
    const CharacterDatas::MaterialList& list =
        isPathAvailable || isPicked ? characterDatas->outlineMaterials : characterDatas->materials;
    // The negative test comes before the cast, because -1 as size_t would become a huge number.
    // With five materials, types 0 to 4 pass. A rejected type stays stored; only the renderer
    // keeps its former material.
    if (type < 0 || static_cast<std::size_t>(type) >= list.size()) {
        Platform::Log::Error(Platform::Log::Format("Character type {0} has no material; the look is unchanged", type));
        return;
    }
    const std::shared_ptr<Platform::Material>& look = list[static_cast<std::size_t>(type)];
    // A null entry cannot be copied below, so it is set as it is even for a picked character.
    if (!isPicked || !look) {
        renderer->SetMaterial(look);
        return;
    }
    // The type's outlined look with the warning colour: a copy, as the type's own is shared.
    auto picked = std::make_shared<Platform::Material>(*look);
    picked->outlined = true;
    picked->outlineColor = PICKED_OUTLINE;
    // Widening does not build up over repeated refreshes, since each one starts from a new copy of
    // the type's own material.
    picked->outlineWidth *= PICKED_OUTLINE_WIDENING;
    renderer->SetMaterial(std::move(picked));
}

void Character::SetPicked(bool value) {
    // Besides saving work, this avoids making another material copy when nothing changed.
    if (isPicked == value) return;
    isPicked = value;
    RefreshTypeMaterial();
}

void Character::DisableCollider() {
    if (Platform::Collider* collider = m_collider.Get()) collider->SetEnabled(false);
}

void Character::ChangeLevelElement(LevelElementType levelElementType) {
    // Clearing first means at most one of the three elements is shown afterwards. None and Pipe
    // therefore end with the bare model and no active element.
    ResetLevelElements();
    switch (levelElementType) {
        case LevelElementType::Barrel: ShowBarrel(); break;
        case LevelElementType::Ice: ShowIce(); break;
        case LevelElementType::Bomb: ShowBomb(); break;
        case LevelElementType::None:
        case LevelElementType::Pipe: break;
    }
}

void Character::ResetLevelElements() {
    HideBarrel();
    HideIce();
    HideBomb();
    SetDefaultBehavior();
}

namespace {
void SetElementActive(LevelElements::LevelElementBase* element, bool value) {
    if (element != nullptr) element->GetGameObject().SetActive(value);
}
}  // namespace

void Character::ShowBarrel() {
    SetElementActive(barrel.Get(), true);
    // Has to run after ResetLevelElements, whose hide steps switch the model back on.
    SetModelActive(false);
    activeLevelElement = barrel;
}

void Character::HideBarrel() {
    SetElementActive(barrel.Get(), false);
    SetModelActive(true);
}

void Character::ShowIce() {
    SetElementActive(ice.Get(), true);
    SetModelActive(true);
    activeLevelElement = ice;
}

void Character::HideIce() {
    SetElementActive(ice.Get(), false);
    SetModelActive(true);
}

// Leaves the model alone and relies on the preceding reset to have made it visible, so the bomb
// appears together with the character.
void Character::ShowBomb() {
    SetElementActive(bomb.Get(), true);
    activeLevelElement = bomb;
}

void Character::HideBomb() { SetElementActive(bomb.Get(), false); }

void Character::SetDefaultBehavior() {
    SetModelActive(true);
    activeLevelElement.Reset();
}

void Character::SetModelActive(bool value) {
    if (Platform::GameObject* model = characterModel.Get()) model->SetActive(value);
}

void Character::NeigborDestroyAction(Grids::GridElement* vacated) {
    if (LevelElements::LevelElementBase* element = ActiveLevelElement()) element->NeigborDestroyAction(vacated);
}

void Character::OnCreated() {
    // Fresh sources for every copy: a clone must never share its template's walks.
    gameEndCancellation = Platform::CancellationSource();
    // Either source cancels the walk: destruction of the object or FreezeForGameEnd. The link has
    // to be made after gameEndCancellation is replaced, or it would follow the old source.
    cts = Platform::CancellationSource::CreateLinked({GetCancellationTokenOnDestroy(), gameEndCancellation.Token()});
    if (LevelElements::LevelElementBase* element = ActiveLevelElement()) {
        element->SetCharacterAndShow(this);
        // The reset inside clears activeLevelElement, so the call works from the type read
        // beforehand. Afterwards the reference points to this character's own barrel, ice or bomb,
        // or to nothing for other types.
        ChangeLevelElement(element->GetLevelElementType());
    }
}

void Character::OnEnabled() { LevelEndEvents::Subscribe(subscriptions, this, &Character::FreezeForGameEnd); }

void Character::OnDisabled() { subscriptions.Clear(); }

// A character destroyed while it stands on its cell would otherwise leave the board's route grid blocked there.
void Character::OnDestroyed() {
    if (Grids::GridElement* cell = gridElement.Get()) cell->OnCharacterDestroyed(this);
}

// The cancellation lasts: only OnCreated makes a new source, so a walk begun after this gets a
// token that is already cancelled.
void Character::FreezeForGameEnd() {
    if (CharacterAnimator* animator = characterAnimator.Get()) animator->Idle();
    gameEndCancellation.Cancel();
}

void Character::Shake() {
    Platform::Transform& transform = GetTransform();
    // A shake cut off midway would leave the scale distorted, and the next would start from there;
    // ending the tween and restoring scale one gives each shake the same start.
    Platform::TweenManager::Current().Kill(&transform);
    transform.SetLocalScale(Vector3::One());
    Platform::Tweens::ShakeScale(transform, SHAKE_DURATION, Vector3::One() * SHAKE_STRENGTH, SHAKE_VIBRATO,
                                 SHAKE_RANDOMNESS, true);
}

// Keeps the two ends and the points where the step changes. The last point in the route is always
// the previous path point, so dropping it when there is no turn merges two straight steps. For x,z
// points (0,0), (1,0), (2,0), (2,1), the point (1,0) is dropped and (0,0), (2,0), (2,1) remain.
Character::PointList Character::SimplifyPath(const PointList& pathPositions) {
    if (pathPositions.size() < 2) return pathPositions;
    PointList route{pathPositions[0], pathPositions[1]};
    for (std::size_t i = 2; i < pathPositions.size(); ++i) {
        if (!HasTurned(pathPositions[i - 2], pathPositions[i - 1], pathPositions[i])) route.pop_back();
        route.push_back(pathPositions[i]);
    }
    return route;
}

// Compares whole steps in x and z, not directions: a step of 1 followed by a step of 2 along the
// same line also counts as a turn. Height is ignored.
bool Character::HasTurned(Vector3 p1, Vector3 p2, Vector3 p3) {
    // Exact comparison on purpose: route points are cell centres, so straight steps are bit-identical.
    return (p2.x - p1.x) != (p3.x - p2.x) || (p2.z - p1.z) != (p3.z - p2.z);
}

Character::PointList Character::GetLinePositions(const PointList& pathPositions) const {
    PointList raised;
    raised.reserve(pathPositions.size());
    for (const Vector3& point : pathPositions) raised.push_back(point + lineOffset);
    return raised;
}

// Expects the full path rather than the simplified route, since it places one star at each point
// given.
void Character::DropStars(const PointList& pathPositions) {
    StarPoolController* pool = GetStarPoolController();
    if (pool == nullptr) {
        Platform::Log::Warning("No star pool is active; the walk drops no stars");
        return;
    }
    for (std::size_t i = 0; i < pathPositions.size(); ++i) {
        Star* star = pool->Get(pathPositions[i]);
        // The first star is under the character's feet and the last one inside the slot.
        if (star != nullptr && (i == 0 || i + 1 == pathPositions.size())) star->HideSprite();
    }
}

void Character::SpawnMergeEffect() {
    // The effect goes under the character's parent, not the character, so that it outlives the
    // destruction that follows in MovePathAsync.
    Platform::GameObject* parent = GetGameObject().GetParent();
    Platform::GameObject* effect =
        Platform::Instantiate(characterMergeTemplate, parent != nullptr ? &parent->GetTransform() : nullptr);
    if (effect == nullptr) return;
    const Platform::MeshRenderer* renderer = skinnedMesh.Get();
    // Taken from the renderer, so the burst has the colour of the material shown at that moment.
    const auto material = renderer != nullptr ? renderer->GetMaterial() : nullptr;
    CharacterMerge* merge = effect->GetComponent<CharacterMerge>();
    if (merge != nullptr && material != nullptr) merge->SetColor(material->color);
    effect->GetTransform().SetPosition(GetTransform().Position());
    // The burst sounds from the effect: the character itself is gone at the end of this frame.
    Systems::SoundComponent::PlayOn(*effect, Systems::GameSoundNames::BURST);
}

// The path is taken by value, so the coroutine owns its points while suspended. isMoving is set
// before the first wait, which makes IsSelectAvailable refuse the character at once, and it is not
// cleared here because a completed walk ends in destruction.
Platform::Task<void> Character::MovePathAsync(PointList pathPositions) {
    isMoving = true;
    const PointList route = SimplifyPath(pathPositions);
    if (CharacterAnimator* animator = characterAnimator.Get()) animator->Run();
    DropStars(pathPositions);
    CharacterMoveEvent::Create(this, CharacterMoveStatus::SuccessMoveBegin);
    // The token is copied: once it is cancelled this character may be gone, and nothing below touches it then.
    const Platform::CancellationToken token = cts.Token();
    co_await Platform::Wait::NextFrame(token);
    // A path of fewer than two points has nothing to walk and goes straight to the end event and
    // the merge effect.
    if (route.size() >= 2) {
        Platform::PathTween walk = Platform::Tweens::PathAtSpeed(GetTransform(), route, characterDatas->RunSpeed,
                                                                 Platform::PathType::CatmullRom, WALK_PATH_RESOLUTION);
        walk.SetEase(characterDatas->RunEase);
        // Faces the character towards a point slightly ahead on the curve: on a walk 12 units
        // long, 0.12 units ahead.
        walk.SetLookAt(WALK_LOOK_AHEAD);
        co_await walk.AwaitCompletion(token);
    }
    CharacterMoveEvent::Create(this, CharacterMoveStatus::SuccessMoveEnd);
    // Comes before Destroy because it reads the character's parent, material and position.
    SpawnMergeEffect();
    GetGameObject().Destroy();
    // The object lasts until the end of the frame, so this still writes to a live character.
    onSlot = true;
}

}  // namespace OrcaWorks::TrailKnot::Characters
