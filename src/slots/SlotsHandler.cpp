#include "slots/SlotsHandler.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/Character.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "slots/CustomGameEndEvent.h"
#include "slots/PathHelper.h"
#include "slots/Slot.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Slots {

using Characters::Character;
using Platform::Ref;
using Platform::Vector3;

namespace {
void Append(std::vector<Vector3>& path, const std::vector<Vector3>& points) {
    path.insert(path.end(), points.begin(), points.end());
}

SlotsHandlerParts WaitingSlotsOnly(std::vector<Ref<Slot>> slots) {
    SlotsHandlerParts parts;
    parts.slots = std::move(slots);
    return parts;
}
}  // namespace

SlotsHandler::SlotsHandler(SlotsHandlerParts parts)
    : slots(std::move(parts.slots)),
      targetSlotsHandlerTemplate(std::move(parts.targetSlotsHandlerTemplate)),
      targetSlotsHandlerParent(std::move(parts.targetSlotsHandlerParent)),
      targetSlotsHandlersSpace(parts.targetSlotsHandlersSpace),
      targetSlotsHandlersRise(parts.targetSlotsHandlersRise) {}

SlotsHandler::SlotsHandler(std::vector<Ref<Slot>> waitingSlots)
    : SlotsHandler(WaitingSlotsOnly(std::move(waitingSlots))) {}

Slot* SlotsHandler::GetEmptySlot() const {
    for (const Ref<Slot>& slot : slots)
        if (slot && !slot->HasCharacter()) return slot.Get();
    return nullptr;
}

TargetSlotsHandler* SlotsHandler::GetTargetSlotsHandler() const { return targetSlotsHandler.Get(); }

const Systems::LevelData* SlotsHandler::GetLevelData() {
    if (_levelData) return _levelData.get();
    if (const Systems::LevelSystem* levels = Systems::Orca::GetSystem<Systems::LevelSystem>())
        _levelData = std::dynamic_pointer_cast<const Systems::LevelData>(levels->CurrentLevel());
    return _levelData.get();
}

void SlotsHandler::OnCreated() {
    // A handler without a group template is a bare row of waiting slots, with no level data to read.
    if (!targetSlotsHandlerTemplate) return;
    CreateSlotsHandlers();
    if (targetSlotsHandlersList.empty()) {
        Platform::Log::Error("The level has no target types; the slots have no target group");
        return;
    }
    targetSlotsHandler = targetSlotsHandlersList.front();
    targetSlotsHandler->SetIsReady(true);
}

void SlotsHandler::OnEnabled() { subscriptions.Add(this, &SlotsHandler::OnCustomGameEndEvent); }

void SlotsHandler::OnDisabled() { subscriptions.Clear(); }

void SlotsHandler::CreateSlotsHandlers() {
    targetSlotsHandlersList.clear();
    const Systems::LevelData* level = GetLevelData();
    if (level == nullptr) return;
    Platform::GameObject* parentObject = targetSlotsHandlerParent ? targetSlotsHandlerParent.Get() : &GetGameObject();
    for (std::size_t i = 0; i < level->targetTypes.size(); ++i) {
        Platform::GameObject* copy = Platform::Instantiate(targetSlotsHandlerTemplate, &parentObject->GetTransform());
        TargetSlotsHandler* group = copy != nullptr ? copy->GetComponent<TargetSlotsHandler>() : nullptr;
        if (group == nullptr) {
            Platform::Log::Error("The target group template has no TargetSlotsHandler; the level has no groups");
            if (copy != nullptr) copy->DestroyImmediate();
            targetSlotsHandlersList.clear();
            return;
        }
        copy->GetTransform().SetLocalPosition(QueuePlace(static_cast<int>(i)));
        group->SetType(level->targetTypes[i]);
        group->OnComplete().Add([self = Ref<SlotsHandler>(this)] {
            if (self) self->GetNextTargetSlotsHandler();
        });
        copy->SetName(Platform::Log::Format("TargetSlotsHandler {0}", i));
        targetSlotsHandlersList.emplace_back(group);
    }
}

void SlotsHandler::MovePathAsync(Character* character, const std::vector<Vector3>& pathPositions) {
    if (character == nullptr) return;
    SendOffBoard(character, Paths::PathHelper::ZigzagPath(pathPositions)).Forget();
}

Platform::Task<void> SlotsHandler::SendOffBoard(Character* character, PointList path) {
    Slot* slot = GetEmptySlot();
    TargetSlot* targetSlot = nullptr;
    if (TargetSlotsHandler* current = targetSlotsHandler.Get();
        current != nullptr && current->IsReadyForCharacter(character, targetSlot)) {
        Append(path, targetSlot->GetSplinePoints());
        targetSlot->SetCharacter(character);
        AddActiveCharacter(character);
        // The group waits for this walk; the free waiting slot stays free.
        current->AddTask(WalkFromBoard(character, std::move(path)));
        co_return;
    }
    if (slot == nullptr) {
        Platform::Log::Warning("No free waiting slot; the character is not sent");
        co_return;
    }
    Append(path, slot->GetSplinePoints());
    slot->SetCharacter(character);
    AddActiveCharacter(character);
    const Ref<SlotsHandler> self(this);
    // The failure check has run by the time this wait is over.
    co_await WalkFromBoard(character, std::move(path));
    if (self) CheckSlotsToTarget(targetSlotsHandler.Get());
}

Platform::Task<void> SlotsHandler::WalkFromBoard(Character* character, PointList path) {
    const Ref<SlotsHandler> self(this);
    co_await character->MovePathAsync(std::move(path));
    // `character` only names the walker from here on: a base character has burst by now.
    if (self) RemoveActiveCharacter(character);
}

void SlotsHandler::CheckSlotsToTarget(TargetSlotsHandler* targetSlots) {
    if (targetSlots == nullptr) return;
    MoveWaitingToTarget(targetSlots).Forget();
}

Platform::Task<void> SlotsHandler::MoveWaitingToTarget(Ref<TargetSlotsHandler> targetSlots) {
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    // A condition wait that holds already would not wait at all; the moves never start within the call.
    co_await Platform::Wait::NextFrame(token);
    auto ready = Platform::Wait::Until([targetSlots] { return !targetSlots || targetSlots->IsReady(); }, token);
    co_await ready;
    TargetSlotsHandler* group = targetSlots.Get();
    if (group == nullptr) co_return;
    for (const Ref<Slot>& waiting : slots) {
        Slot* slot = waiting.Get();
        Character* character = slot != nullptr ? slot->GetCharacter() : nullptr;
        if (character == nullptr || character->Type() != group->CharacterType() || !character->OnSlot()) continue;
        TargetSlot* targetSlot = group->GetEmptySlot();
        if (targetSlot == nullptr) break;
        PointList path{slot->GetSplineLastPoint()};
        Append(path, targetSlot->GetSplinePoints());
        slot->RemoveCharacter();
        targetSlot->SetCharacter(character);
        group->AddTask(character->MovePathAsync(std::move(path)));
    }
}

void SlotsHandler::AddActiveCharacter(Character* character) {
    const bool listed = std::any_of(activeCharacters.begin(), activeCharacters.end(),
                                    [character](const Ref<Character>& active) { return active == character; });
    if (!listed) activeCharacters.emplace_back(character);
}

void SlotsHandler::RemoveActiveCharacter(const Character* character) {
    // Characters that are gone walk no more, so they leave the list too.
    std::erase_if(activeCharacters, [character](const Ref<Character>& active) {
        const Character* alive = active.Get();
        return alive == nullptr || alive == character;
    });
    CheckFail();
}

void SlotsHandler::CheckFail() {
    if (gameEnd) return;
    const bool walking = std::any_of(activeCharacters.begin(), activeCharacters.end(),
                                     [](const Ref<Character>& c) { return c && !c->OnSlot(); });
    if (walking) return;
    if (GetEmptySlot() != nullptr) return;
    // A full group flies out once the walks into it have ended, and this check runs before the group sees the
    // last of them end; the group the waiting characters wait for is then the next one, still to slide in.
    const TargetSlotsHandler* awaited = targetSlotsHandler.Get();
    if (awaited != nullptr && awaited->IsFull()) {
        const auto next = static_cast<std::size_t>(targetIndex) + 1;
        if (next >= targetSlotsHandlersList.size()) return;  // the last group is completing: the level is won
        awaited = targetSlotsHandlersList[next].Get();
    }
    // A waiting character of the awaited group's type will empty its slot: once the group has slid in, or, when
    // it is ready already, by the move into it that follows every arrival in a waiting slot.
    if (awaited != nullptr && !awaited->IsFull() && IsWaitingForGroup(*awaited)) return;
    EndGame(&Systems::GameStateSystem::FailGame);
}

bool SlotsHandler::IsWaitingForGroup(const TargetSlotsHandler& group) const {
    return std::any_of(slots.begin(), slots.end(), [&group](const Ref<Slot>& slot) {
        const Character* occupant = slot ? slot->GetCharacter() : nullptr;
        return occupant != nullptr && occupant->OnSlot() && occupant->Type() == group.CharacterType();
    });
}

void SlotsHandler::GetNextTargetSlotsHandler() {
    if (TargetSlotsHandler* completed = targetSlotsHandler.Get()) {
        // It keeps its characters and stays where it lands.
        Platform::TweenManager::Current().Kill(completed);
        Platform::Tweens::MoveX(completed->GetTransform(), FLY_OUT_X, FLY_OUT_DURATION)
            .SetEase(Platform::Ease::InQuad)
            .SetTarget(completed);
    }
    ++targetIndex;
    if (targetIndex < static_cast<int>(targetSlotsHandlersList.size())) {
        targetSlotsHandler = targetSlotsHandlersList[static_cast<std::size_t>(targetIndex)];
        SlideGroupsIn();
        return;
    }
    if (!gameEnd) EndGame(&Systems::GameStateSystem::WinGame);
}

Vector3 SlotsHandler::QueuePlace(int placesFromFront) const {
    if (placesFromFront <= 0) return Vector3::Zero();
    const bool inLine = placesFromFront == 1 && targetSlotsHandlersRise > 0.0f;
    const float x = inLine ? 0.0f : -targetSlotsHandlersSpace * static_cast<float>(placesFromFront);
    return {x, 0.0f, targetSlotsHandlersRise};
}

void SlotsHandler::SlideGroupsIn() {
    for (int k = targetIndex; k < static_cast<int>(targetSlotsHandlersList.size()); ++k) {
        TargetSlotsHandler* group = targetSlotsHandlersList[static_cast<std::size_t>(k)].Get();
        if (group == nullptr) continue;
        const int x = k - targetIndex;  // places from the front
        Platform::TweenManager::Current().Kill(group);
        Platform::Tween slide = Platform::Tweens::LocalMove(group->GetTransform(), QueuePlace(x), SLIDE_DURATION);
        slide.SetEase(Platform::Ease::OutQuad).SetDelay(static_cast<float>(x + 1) * SLIDE_DELAY_STEP).SetTarget(group);
        if (x != 0) continue;
        // The whoosh starts with the front group's slide.
        Platform::Tweens::DelayedCall(SLIDE_DELAY_STEP, [front = Ref<TargetSlotsHandler>(group)] {
            if (front) Systems::SoundComponent::PlayOn(front->GetGameObject(), Systems::GameSoundNames::GROUP_SLIDE);
        }).SetTarget(group);
        // The front group is ready once in place: SLIDE_DELAY_STEP + SLIDE_DURATION after the completion.
        slide.OnComplete([self = Ref<SlotsHandler>(this), front = Ref<TargetSlotsHandler>(group)] {
            if (!front) return;
            front->SetIsReady(true);
            if (self) self->CheckSlotsToTarget(front.Get());
        });
    }
}

void SlotsHandler::EndGame(Decision decision) {
    gameEnd = true;
    CustomGameEndEvent::Create();
    MakeDecisionDelayed(decision).Forget();
}

Platform::Task<void> SlotsHandler::MakeDecisionDelayed(Decision decision) {
    // Unscaled time, so a paused or slowed game still reaches its end; a level unloaded meanwhile makes none.
    co_await Platform::Wait::RealSeconds(GAME_END_DELAY, GetCancellationTokenOnDestroy());
    if (Systems::GameStateSystem* states = Systems::Orca::GetSystem<Systems::GameStateSystem>()) (states->*decision)();
}

void SlotsHandler::OnCustomGameEndEvent(const CustomGameEndEvent& /*e*/) { gameEnd = true; }

}  // namespace OrcaWorks::TrailKnot::Slots
