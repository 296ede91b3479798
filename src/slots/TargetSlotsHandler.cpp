/*
 * Hands out a target group's slots and reports once the group has completed. IsReadyForCharacter
 * checks type and state and leaves the choice to GetEmptySlot, which also raises isFull. A watcher
 * started in OnCreated waits for that flag, then for the walks gathered through AddTask, and only
 * then invokes onComplete. A caller must therefore add its walk before the watcher next runs.
 */
#include "slots/TargetSlotsHandler.h"

#include <cstddef>
#include <utility>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/Character.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/tween/TweenManager.h"
#include "slots/TargetSlot.h"

namespace OrcaWorks::TrailKnot::Slots {

namespace {
constexpr std::size_t TYPE_MATERIAL_SLOT = 1;
}  // namespace

TargetSlotsHandler::TargetSlotsHandler(TargetSlotsHandlerParts parts)
    : meshRenderer(std::move(parts.meshRenderer)),
      slots(std::move(parts.slots)),
      characterDatas(parts.characterDatas ? std::move(parts.characterDatas)
                                          : Characters::CharacterDatas::CreateDefault()) {}

void TargetSlotsHandler::SetType(int type) {
    // Stored before the look is checked, so a group whose type has no material still takes
    // characters of that type.
    characterType = type;
    const Characters::CharacterDatas::MaterialList& looks = characterDatas->targetSlotMaterials;
    if (type < 0 || static_cast<std::size_t>(type) >= looks.size()) {
        Platform::Log::Error(Platform::Log::Format(
            "Character type {0} has no target slot material; the group's look is unchanged", type));
        return;
    }
    Platform::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) return;
    std::vector<std::shared_ptr<Platform::Material>> materials = renderer->GetMaterials();
    // A list of one material grows to two so that index 1 exists; a longer list keeps its other
    // entries.
    if (materials.size() <= TYPE_MATERIAL_SLOT) materials.resize(TYPE_MATERIAL_SLOT + 1);
    materials[TYPE_MATERIAL_SLOT] = looks[static_cast<std::size_t>(type)];
    renderer->SetMaterials(std::move(materials));
}

bool TargetSlotsHandler::IsReadyForCharacter(const Characters::Character* character, TargetSlot*& targetSlot) {
    targetSlot = nullptr;
    if (character == nullptr || character->Type() != characterType || !isReady || isFull) return false;
    // Not a plain query: this may set isFull, and later calls then return false.
    targetSlot = GetEmptySlot();
    return targetSlot != nullptr;
}

TargetSlot* TargetSlotsHandler::GetEmptySlot() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        TargetSlot* slot = slots[i].Get();
        if (slot == nullptr || slot->HasCharacter()) continue;
        // Fullness follows position, not a count: of three slots, handing out index 2 raises the
        // flag, while a freed index 0 is handed out again without touching it.
        if (i + 1 == slots.size()) isFull = true;
        return slot;
    }
    return nullptr;
}

void TargetSlotsHandler::AddTask(Platform::Task<void> task) { tasks.push_back(ChimeWhenArrived(std::move(task))); }

Platform::Task<void> TargetSlotsHandler::ChimeWhenArrived(Platform::Task<void> walk) {
    // The walk may outlast the group, so the game object is used afterwards only if this reference
    // still holds.
    const Platform::Ref<TargetSlotsHandler> self(this);
    co_await walk;
    if (self) Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::SLOT_FILL);
}

void TargetSlotsHandler::OnCreated() { CheckComplete().Forget(); }

void TargetSlotsHandler::OnDisabled() { Platform::TweenManager::Current().Kill(this); }

Platform::Task<void> TargetSlotsHandler::CheckComplete() {
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    auto full = Platform::Wait::Until([this] { return isFull; }, token);
    co_await full;
    // The walk into the last slot was added in the frame that slot was handed out, so it is in this list.
    co_await Platform::WhenAll(std::exchange(tasks, {}));
    // The group may be destroyed during the walks; its members must not be touched then.
    if (token.IsCancellationRequested()) co_return;
    Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::GROUP_COMPLETE);
    onComplete.Invoke();
}

}  // namespace OrcaWorks::TrailKnot::Slots
