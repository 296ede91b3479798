/*
 * Counts moves down to zero and fails the level after one ends with nothing left. OnEnabled resets
 * the count and the growth step and subscribes to character moves; OnCharacterMoveEvent then calls
 * CountDown as a move begins and Explode as one ends. The exploded and carrierLeft flags close
 * that path for good, as OnEnabled does not reset them. Every tween has the bomb as its target,
 * the delayed failure included, so OnDisabled cancels whatever is pending.
 */
#include "elements/Bomb.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/GameSoundNames.h"
#include "board/CharacterMoveEvent.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::TrailKnot::LevelElements {

using Characters::CharacterMoveStatus;

namespace {
int CheckedTurnCount(int turnCount) {
    if (turnCount >= 1) return turnCount;
    Platform::Log::Error(Platform::Log::Format("Bomb turn count {0} is below 1; the bomb counts 1 move", turnCount));
    return 1;
}
}  // namespace

Bomb::Bomb(BombParts parts)
    : LevelElementBase(LevelElementType::Bomb),
      turnCount(CheckedTurnCount(parts.turnCount)),
      countText(std::move(parts.countText)),
      bombModel(std::move(parts.bombModel)),
      particle(std::move(parts.particle)),
      scaleValue(parts.scaleValue),
      scaleDuration(parts.scaleDuration),
      scaleEase(std::move(parts.scaleEase)),
      maxScaleValue(parts.maxScaleValue) {}

void Bomb::OnEnabled() {
    const float startScale = GetTransform().LocalScale().x;
    // From a starting scale of 1, the default parts give (1.5 - 1) / 10 = 0.05 per move.
    eachScaleValue = (maxScaleValue - startScale) / static_cast<float>(turnCount);
    currentScale = startScale;
    remainingCount = turnCount;
    SetText();
    subscriptions.Add(this, &Bomb::OnCharacterMoveEvent);
}

void Bomb::OnDisabled() {
    subscriptions.Clear();
    Platform::TweenManager::Current().Kill(this);
}

void Bomb::Show() {
    LevelElementBase::Show();
    TintWithCharacter(bombModel, CARRIER_TINT_SHARE, true);
}

void Bomb::SetText() {
    Platform::TextLabel3D* label = countText.Get();
    if (label == nullptr) return;
    label->SetText(std::to_string(remainingCount));
    // The clamp matters when overlapping moves take the count below zero. 3 of 10 moves left give
    // 0.3 for green and blue.
    const float ratio = std::clamp(static_cast<float>(remainingCount) / static_cast<float>(turnCount), 0.0f, 1.0f);
    label->SetTextColor({1.0f, ratio, ratio, 1.0f});
    if (remainingCount <= URGENT_COUNT)
        Platform::Tweens::Scale(label->GetTransform(), PULSE_SCALE, PULSE_DURATION)
            .SetEase(Platform::Ease::InOutSine)
            .SetLoops(-1, Platform::LoopType::Restart)
            .SetTarget(this);
}

void Bomb::OnCharacterMoveEvent(const Characters::CharacterMoveEvent& e) {
    if (exploded || carrierLeft) return;
    const CharacterMoveStatus status = e.GetCharacterMoveStatus();
    using enum CharacterMoveStatus;
    const bool begins = status == SuccessMoveBegin || status == FailMoveBegin;
    const bool ends = status == SuccessMoveEnd || status == FailMoveEnd;
    // The null test keeps an event without a character from matching a bomb without one.
    const bool ownCharacter = character.Get() != nullptr && e.GetCharacter() == character.Get();
    // The carrier's walk takes the bomb off the board, defused: a snake keeps it, in a slot, for good.
    if (ownCharacter && status == SuccessMoveBegin) {
        carrierLeft = true;
        return;
    }
    // Reached only if the bomb did not see this walk begin, since carrierLeft returns earlier. A
    // failed move of the carrier goes on and counts like any other.
    if (ownCharacter && status == SuccessMoveEnd) return;
    if (begins) CountDown();
    // The count drops as a move begins, but the bomb waits for a move to end before it goes off.
    if (ends && remainingCount <= 0) Explode();
}

void Bomb::CountDown() {
    --remainingCount;
    // Added up in a field instead of read from the transform, which may still be partway through
    // the previous growth.
    currentScale += eachScaleValue;
    Platform::Tweens::Scale(GetTransform(), currentScale, GROW_DURATION)
        .SetEase(Platform::Ease::OutBack)
        .SetTarget(this);
    SetText();
    PlaySound(remainingCount <= URGENT_COUNT ? Systems::GameSoundNames::BOMB_TICK_URGENT
                                             : Systems::GameSoundNames::BOMB_TICK);
}

void Bomb::Explode() {
    // Set before the swell starts, so that moves ending during it do not set off a second
    // explosion.
    exploded = true;
    if (Platform::TextLabel3D* label = countText.Get()) label->GetGameObject().SetActive(false);
    BombExplodeTriggerEvent::Create();
    Platform::Tweens::Scale(GetTransform(), scaleValue, scaleDuration)
        .SetEase(scaleEase)
        .SetTarget(this)
        .OnComplete([this] {
            SetPartActive(bombModel, false);
            SetPartActive(particle, true);
            PlaySound(Systems::GameSoundNames::BOMB_EXPLODE);
            // Started inside the completion callback, so the delay runs from the end of the swell.
            Platform::Tweens::DelayedCall(FAIL_DELAY,
                                          [] { Systems::Orca::GetSystem<Systems::GameStateSystem>()->FailGame(); })
                .SetUnscaledTime()
                .SetTarget(this);
        });
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
