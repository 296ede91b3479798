// A typed piece on one board cell: its look, its level element, its selectability and its walk off the board.
#pragma once

#include <memory>
#include <vector>

#include "board/CharacterDatas.h"
#include "elements/LevelElementType.h"
#include "framework/EventSubscriptions.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Platform {
class Collider;
class GameObject;
class MeshRenderer;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::TrailKnot {
class StarPoolController;
}

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::LevelElements {
class Barrel;
class Bomb;
class Ice;
class LevelElementBase;
}  // namespace OrcaWorks::TrailKnot::LevelElements

namespace OrcaWorks::TrailKnot::Characters {

class CharacterAnimator;

// The parts of a character a template fills in; see CharacterTemplateBuilder.
struct CharacterParts {
    std::shared_ptr<CharacterDatas> characterDatas;
    Platform::Ref<Platform::MeshRenderer> skinnedMesh;  // may be empty
    Platform::Ref<CharacterAnimator> characterAnimator;
    Platform::Template characterMergeTemplate;  // its root carries a CharacterMerge
    Platform::Ref<Platform::GameObject> characterModel;
    Platform::Ref<Platform::Collider> m_collider;
    Platform::Ref<LevelElements::Barrel> barrel;
    Platform::Ref<LevelElements::Ice> ice;
    Platform::Ref<LevelElements::Bomb> bomb;
    Platform::Ref<LevelElements::LevelElementBase> activeLevelElement;  // the template's element, or empty
    int type = 0;
};

class Character : public Platform::Component {
public:
    using PointList = std::vector<Platform::Vector3>;

    // Without data the character uses CharacterDatas::CreateDefault().
    explicit Character(CharacterParts parts = {});

    CharacterAnimator* GetCharacterAnimator() const;
    const CharacterDatas& GetCharacterDatas() const { return *characterDatas; }
    // The cell the character stands on; the cell sets it whenever it takes the character.
    Grids::GridElement* GetGridElement() const { return gridElement.Get(); }
    void SetGridElement(Platform::Ref<Grids::GridElement> value) { gridElement = std::move(value); }

    LevelElements::LevelElementBase* ActiveLevelElement() const;
    // Stores the element without showing anything.
    void SetActiveLevelElement(LevelElements::LevelElementBase* element);
    bool HasActiveLevelElement() const { return ActiveLevelElement() != nullptr; }

    bool IsPathAvailable() const { return isPathAvailable; }
    // Stores the route flag and shows it: outlined with a route, plain without.
    void SetPathAvailable(bool isAvailable);
    bool OnSlot() const { return onSlot; }
    void SetOnSlot(bool value) { onSlot = value; }
    bool IsMoving() const { return isMoving; }
    bool IsBlocked() const { return isBlocked; }
    // Picked by the drone, whose cage is on its way: drawn with a warning outline (PICKED_OUTLINE) until the cage
    // has landed, so the player sees why a tap on it does nothing meanwhile.
    bool IsPicked() const { return isPicked; }
    void SetPicked(bool value);
    static constexpr Platform::Color PICKED_OUTLINE{1.0f, 0.45f, 0.1f, 1.0f};
    static constexpr float PICKED_OUTLINE_WIDENING = 1.8f;
    int Type() const { return type; }
    void SetType(int value);
    // A uniformly random valid type, shown at once.
    void SetRandomType();
    // The in-game star pool, looked up on first use; null while no star pool is active.
    StarPoolController* GetStarPoolController();

    // Not while walking or blocked; under a barrel or ice never, carrying a bomb yes.
    bool IsSelectAvailable() const;

    // The look of the current type: outlined while the character has a route. Nothing without a renderer.
    void RefreshTypeMaterial();
    void SetBlocked(bool value) { isBlocked = value; }
    // Takes the character out of the touch ray's reach.
    void DisableCollider();

    // Shows exactly the element of `levelElementType` (Pipe and None show none) and makes it the active one.
    void ChangeLevelElement(LevelElements::LevelElementType levelElementType);
    void ResetLevelElements();
    void ShowBarrel();
    void HideBarrel();
    void ShowIce();
    void HideIce();
    void ShowBomb();
    void HideBomb();
    // Body shown, no active element: what a broken or hidden element leaves behind.
    void SetDefaultBehavior();
    // A neighbouring cell was vacated: the active element, if any, reacts.
    void NeigborDestroyAction(Grids::GridElement* vacated);

    // Walks the world points in order and completes when the walk is over: the base character ends replaced by
    // its merge effect (OnSlot true). A level end or the character's destruction cancels the walk, and the
    // task ends as cancelled (no end event, OnSlot unchanged). `pathPositions` is never empty.
    virtual Platform::Task<void> MovePathAsync(PointList pathPositions);
    // Short scale shake: the answer to a tap without a route.
    virtual void Shake();

    // Only the corners of the route (and its two ends) remain; y is ignored when comparing steps.
    static PointList SimplifyPath(const PointList& pathPositions);
    static bool HasTurned(Platform::Vector3 p1, Platform::Vector3 p2, Platform::Vector3 p3);
    // Every point raised by `lineOffset`.
    PointList GetLinePositions(const PointList& pathPositions) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Idle at once and stop every walk: the level has ended.
    void FreezeForGameEnd();

    std::shared_ptr<CharacterDatas> characterDatas;
    Platform::Ref<Platform::MeshRenderer> skinnedMesh;
    Platform::Ref<CharacterAnimator> characterAnimator;
    Platform::Template characterMergeTemplate;
    Platform::Ref<Platform::GameObject> characterModel;
    Platform::Ref<Platform::Collider> m_collider;
    Platform::Ref<LevelElements::Barrel> barrel;
    Platform::Ref<LevelElements::Ice> ice;
    Platform::Ref<LevelElements::Bomb> bomb;
    Platform::Ref<LevelElements::LevelElementBase> activeLevelElement;
    bool isPathAvailable = false;
    bool isBlocked = false;
    bool isPicked = false;
    bool isMoving = false;
    bool onSlot = false;
    int type = 0;
    Platform::Vector3 lineOffset{0.0f, 0.1f, 0.0f};
    Platform::Ref<StarPoolController> _starPoolController;
    Platform::Ref<Grids::GridElement> gridElement;
    Platform::CancellationSource cts;  // walks wait under it: cancelled by the level's end or this destruction
    Platform::CancellationSource gameEndCancellation;

private:
    void DropStars(const PointList& pathPositions);
    void SpawnMergeEffect();
    void SetModelActive(bool value);

    Systems::EventSubscriptions subscriptions;  // while enabled: the level's end
};

}  // namespace OrcaWorks::TrailKnot::Characters
