/*
 * Passes calls on a tween handle to the state that it shares with its copies, so a change made
 * through one handle shows in the others. Setters skip an empty handle and return the handle
 * itself, which keeps a chain of calls valid either way. Kill, Complete, Pause and Play ask
 * IsControllable first, while queries answer false or zero when there is no state.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TweenAwaiter.h"
#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

Tween& Tween::SetEase(Easing easing) {
    if (state) state->SetEasing(std::move(easing));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (state) state->SetLoops(count, type);
    return *this;
}

Tween& Tween::SetId(TweenKey id) {
    if (state) state->SetId(std::move(id));
    return *this;
}

Tween& Tween::SetTarget(TweenKey tag) {
    if (state) state->SetTarget(std::move(tag));
    return *this;
}

Tween& Tween::SetTarget(Object* owner) {
    // A null owner makes an empty key, so the tween is no longer found by its former target.
    if (state) state->SetTarget(TweenKey(owner), Ref<Object>(owner));
    return *this;
}

Tween& Tween::SetTarget(Transform* transform) {
    // The null test must come before the dereference that finds the owning object. A null
    // transform leaves the earlier target in place. The key is the transform but the lifetime
    // watched is its object's, as in BindToTransform.
    if (state && transform != nullptr) state->SetTarget(TweenKey(transform), Ref<Object>(&transform->GetGameObject()));
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (state) state->SetUnscaledTime(unscaled);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state) state->SetRelative(relative);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (state) state->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->SetOnComplete(std::move(callback));
    return *this;
}

// An empty handle or an ended tween is turned away silently, and this is tested first, so the
// warning appears only for a part of a sequence that is still active.
bool Tween::IsControllable(const char* action) const {
    if (!state || !state->IsActive()) return false;
    if (state->IsNested()) {
        Log::Warning(Log::Format("{0} refused: a tween inside a sequence is controlled by its sequence", action));
        return false;
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (!IsControllable("Kill")) return;
    complete ? state->Complete() : state->Kill();
}

void Tween::Complete() {
    if (IsControllable("Complete")) state->Complete();
}

void Tween::Pause() {
    if (IsControllable("Pause")) state->SetPaused(true);
}

void Tween::Play() {
    if (IsControllable("Play")) state->SetPaused(false);
}

bool Tween::IsActive() const { return state && state->IsActive(); }
bool Tween::IsPlaying() const { return state && state->IsPlaying(); }
// A killed tween is neither active nor complete, so IsActive being false does not show that the
// end was reached.
bool Tween::IsComplete() const { return state && state->GetStatus() == TweenState::Status::Completed; }
float Tween::Delay() const { return state ? static_cast<float>(state->Delay()) : 0.0f; }
float Tween::Duration() const { return state ? static_cast<float>(state->Duration()) : 0.0f; }
float Tween::Elapsed() const { return state ? static_cast<float>(state->Elapsed()) : 0.0f; }

Task<void> Tween::AwaitCompletion(CancellationToken token) const {
    // Copied into the task: the handle the call was made on may be gone by the time it resumes.
    std::shared_ptr<TweenState> awaited = state;
    if (!awaited) co_return;
    // The awaiter lives in this coroutine's frame until the wait is over, which keeps the pointer
    // it registers with the state valid.
    co_await TweenAwaiter(std::move(awaited), std::move(token));
}

}  // namespace OrcaWorks::Platform
