/*
 * Walks a snake by moving only its head marker: a tween carries the marker along the path while
 * the animator lays the body behind it. A walk claims isMoving, hands the path to the animator,
 * tweens, then idles the animator and reports the end. Later calls wait on isMoving, and the token
 * from cts cancels running and waiting walks alike.
 */
#include "board/Snake.h"

#include <utility>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/CharacterAnimator.h"
#include "board/CharacterMoveEvent.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/spline/PathType.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TransformTweens.h"

namespace OrcaWorks::TrailKnot::Characters {

namespace {
constexpr int WALK_PATH_RESOLUTION = 10;
}

Snake::Snake(CharacterParts parts, Platform::Ref<Platform::GameObject> firstPoint)
    : Character(std::move(parts)), firstPoint(std::move(firstPoint)) {}

Platform::Task<void> Snake::MovePathAsync(PointList path) {
    // The token is copied: once it is cancelled this snake may be gone, and nothing below touches it then.
    const Platform::CancellationToken token = cts.Token();
    auto previousWalkOver = Platform::Wait::Until([this] { return !isMoving; }, token);
    co_await previousWalkOver;
    isMoving = true;
    if (CharacterAnimator* animator = characterAnimator.Get()) {
        // The guide is laid before Run, so the first following frame already finds it.
        animator->SetFollowSpline(path);
        animator->Run();
    }
    CharacterMoveEvent::Create(this, CharacterMoveStatus::SuccessMoveBegin);
    co_await Platform::Wait::NextFrame(token);
    Platform::GameObject* head = firstPoint.Get();
    if (head == nullptr) Platform::Log::Warning("A snake without a head marker does not move");
    // With one point or no head marker there is nothing to tween, yet the walk still ends with its
    // event and sound.
    if (head != nullptr && path.size() >= 2) {
        Platform::PathTween walk = Platform::Tweens::PathAtSpeed(head->GetTransform(), path, characterDatas->RunSpeed,
                                                                 Platform::PathType::Linear, WALK_PATH_RESOLUTION);
        walk.SetEase(characterDatas->RunEase);
        co_await walk.AwaitCompletion(token);
    }
    if (CharacterAnimator* animator = characterAnimator.Get()) animator->Idle();
    CharacterMoveEvent::Create(this, CharacterMoveStatus::SuccessMoveEnd);
    Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::ARRIVE);
    // Cleared after the end event, so anything that runs during the send still sees the snake
    // moving.
    isMoving = false;
    onSlot = true;
}

}  // namespace OrcaWorks::TrailKnot::Characters
