/*
 * Releases a queue of characters, one per signal, onto the cell below its spawn point. The front
 * of characterTypes is the next to leave: NeigborDestroyAction creates it on the vacated cell,
 * removes it from the queue and starts a pump tween, and OnPumpComplete then refreshes the number
 * and the colour. Once the queue is empty, that same callback opens the pipe's own cell and
 * destroys the pipe. The tweens carry the pipe as their id, so a new release or the pipe's
 * destruction can kill them.
 */
#include "elements/Pipe.h"

#include <memory>
#include <string>
#include <utility>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/CharacterDatas.h"
#include "board/Extensions.h"
#include "board/GridElement.h"
#include "board/RecalculatePathAvailableEvent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::TrailKnot::LevelElements {

using Grids::GridElement;

Pipe::Pipe(PipeParts parts)
    : LevelElementBase(LevelElementType::Pipe),
      characterTypes(std::move(parts.characterTypes)),
      countText(std::move(parts.countText)),
      spawnPoint(std::move(parts.spawnPoint)),
      scaleDuration(parts.scaleDuration),
      scaleUpEase(std::move(parts.scaleUpEase)),
      turnParent(std::move(parts.turnParent)),
      skinnedMeshRenderer(std::move(parts.skinnedMeshRenderer)) {}

void Pipe::OnCreated() {
    parentGridElement = GetGameObject().GetComponentInParent<GridElement>();
    SetText();
}

void Pipe::OnFirstFrame() {
    GetSpawnGridElement();
    ShowNextColour();
}

void Pipe::OnDestroyed() { Platform::TweenManager::Current().Kill(this); }

// The ray is cast at most once: spawnSearched is set before the result is known, so a miss is
// remembered too. Without a spawn point the flag stays unset and the result is empty.
GridElement* Pipe::GetSpawnGridElement() {
    if (spawnSearched || !spawnPoint) return spawnGridElement.Get();
    spawnSearched = true;
    const Platform::Ray down{spawnPoint->GetTransform().Position(), Platform::Vector3::Down()};
    for (const Platform::RaycastHit& hit : Platform::Physics::RaycastAll(down, SPAWN_RAY_LENGTH)) {
        // The ray may also hit colliders that belong to no cell; these are passed over and the
        // first hit with a GridElement is taken.
        if (GridElement* cell = hit.collider->GetGameObject().GetComponent<GridElement>()) {
            spawnGridElement = cell;
            break;
        }
    }
    return spawnGridElement.Get();
}

void Pipe::NeigborDestroyAction(GridElement* vacated) {
    GridElement* spawn = GetSpawnGridElement();
    // The null test matters because spawn may be null too, and two nulls would compare equal and
    // reach the calls on spawn below.
    if (vacated == nullptr || vacated != spawn || characterTypes.empty()) return;
    // Another pipe aimed at the same cell may have filled it already; this one keeps its character for later.
    if (spawn->HasCharacter()) return;

    Platform::TweenManager::Current().Kill(this);
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(PUMP_BLEND_SHAPE, 0.0f);
    spawn->CreateCharacter(characterTypes.front(), scaleDuration);
    // The number on the pipe lags behind the queue: with three characters it still shows 3 during
    // the pump, and 2 once OnPumpComplete has run.
    characterTypes.erase(characterTypes.begin());
    // Played from the pipe itself, since the base's PlaySound needs a character and stays silent
    // without one.
    Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::PIPE_RELEASE);
    Grids::RecalculatePathAvailableEvent::Create();

    // A pipe without a body still takes the pumping's time to finish its release. Tagged with the pipe by id,
    // so the renderer's own guard stays in place.
    Platform::Tween pump;
    if (skinnedMeshRenderer) {
        pump = Grids::Extensions::DOBlendShape(skinnedMeshRenderer.Get(), PUMP_BLEND_SHAPE, PUMP_FULL_WEIGHT,
                                               scaleDuration);
        pump.SetEase(scaleUpEase);
    } else {
        pump = Platform::Tweens::DelayedCall(scaleDuration, [] {});
    }
    pump.SetId(this).OnComplete([self = Platform::Ref<Pipe>(this)] {
        if (Pipe* pipe = self.Get()) pipe->OnPumpComplete();
    });
}

void Pipe::OnPumpComplete() {
    SetText();
    ShowNextColour();
    if (!characterTypes.empty()) return;
    // Opened before the event is sent, so whoever recalculates paths on it already finds the cell
    // walkable.
    if (GridElement* own = parentGridElement.Get()) own->SetWalkable(true);
    Grids::RecalculatePathAvailableEvent::Create();
    GetGameObject().Destroy();
}

void Pipe::ShowNextColour() {
    const GridElement* own = parentGridElement.Get();
    if (!skinnedMeshRenderer || own == nullptr || characterTypes.empty() || !own->GetCharacterDatas()) return;
    const auto& looks = own->GetCharacterDatas()->materials;
    // The character type doubles as an index into the materials: a type of value 2 takes the
    // colour of materials[2]. A value past the end is caught by the size check below, and the body
    // keeps its present colour.
    const auto next = static_cast<std::size_t>(characterTypes.front());
    const std::shared_ptr<Platform::Material> body = skinnedMeshRenderer->GetMaterial();
    if (next >= looks.size() || !looks[next] || !body) return;
    // A copy: the body's look is shared by every pipe of the level.
    auto look = std::make_shared<Platform::Material>(*body);
    look->color = looks[next]->color;
    skinnedMeshRenderer->SetMaterial(std::move(look));
}

void Pipe::SetText() {
    if (countText) countText->SetText(std::to_string(characterTypes.size()));
}

void Pipe::TurnUp() { SetFacing(180.0f); }
void Pipe::TurnDown() { SetFacing(0.0f); }
void Pipe::TurnRigth() { SetFacing(-90.0f); }
void Pipe::TurnLeft() { SetFacing(90.0f); }

// Sets an absolute local yaw, so repeated calls do not add up. Down is the zero position and up is
// half a turn from it.
void Pipe::SetFacing(float yawDegrees) {
    if (turnParent) turnParent->GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
