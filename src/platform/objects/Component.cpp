/*
 * Turns changes of a component's enabled flag, its object's activity and its destruction into
 * lifecycle hooks, each run behind an exception barrier. One cached flag, activeAndEnabled,
 * records which of OnEnabled and OnDisabled was announced last, so the two alternate. Whenever
 * that flag, a wanted frame hook or the pending destruction changes, the engine is told to refresh
 * the component's frame hooks. Destruction has two steps: Destroy marks and schedules, RunDestroy
 * runs the final hooks.
 */
#include "platform/objects/Component.h"

#include <memory>

#include "platform/async/RoutineRunner.h"
#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Platform {

Component::~Component() = default;

// An exception from a hook is logged and ends here, so the caller finishes its own state changes:
// RunDestroy still reaches MarkDestroyed when OnDestroyed throws.
template <typename Fn>
void Component::CallHook(const char* hookName, Fn&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(Log::Format("{0} in {1}.{2}: {3}", "Exception", GetTypeName(), hookName, e.what()));
    } catch (...) {
        Log::Error(Log::Format("{0} in {1}.{2}: {3}", "Exception", GetTypeName(), hookName, "unknown error"));
    }
}

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }
const std::string& Component::GetName() const { return gameObject->GetName(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    RefreshActivity();
}

bool Component::IsActiveAndEnabled() const { return activeAndEnabled; }

void Component::RefreshActivity() {
    if (IsDestroyPending() || gameObject == nullptr) return;
    // OnCreated waits until the object is first active in the hierarchy, even if the component
    // itself is disabled, and runs once.
    if (!created) {
        if (!gameObject->IsActiveInHierarchy()) return;
        created = true;
        CallHook("OnCreated", [this] { OnCreated(); });
        // OnCreated may have destroyed this component, which must then not be enabled.
        if (IsDestroyPending()) return;
    }
    // Read after OnCreated, which may have changed the object's activity or the enabled flag.
    const bool objectActive = gameObject->IsActiveInHierarchy();
    const bool should = enabled && objectActive;
    if (should != activeAndEnabled) NoteDrawnChange();  // it is drawn now, or no longer
    if (should && !activeAndEnabled) {
        // Set before the hook runs, so an OnEnabled that calls SetEnabled(false) re-enters here,
        // finds the flag true and gets its OnDisabled.
        activeAndEnabled = true;
        Engine::Current().RefreshFrameHooks(*this);
        CallHook("OnEnabled", [this] { OnEnabled(); });
    } else if (!should && activeAndEnabled) {
        activeAndEnabled = false;
        Engine::Current().RefreshFrameHooks(*this);
        CallHook("OnDisabled", [this] { OnDisabled(); });
    }
    // Deactivating the object ends its routines; disabling only the component does not.
    if (!objectActive) StopAllRoutines();
}

void Component::NoteDrawnChange() const {
    if (IsDrawnOnScreens())
        DrawnChanges::NoteOnScreens();
    else
        DrawnChanges::Note();
}

void Component::RunDestroy() {
    // Tests destroyed rather than pending, because Destroy has already marked the component
    // pending by the time its scheduled destruction runs.
    if (IsDestroyed()) return;
    MarkDestroyPending();
    Engine::Current().RefreshFrameHooks(*this);
    if (activeAndEnabled) {
        activeAndEnabled = false;
        NoteDrawnChange();
        CallHook("OnDisabled", [this] { OnDisabled(); });
    }
    StopAllRoutines();
    // Cancelled before OnDestroyed, so that hook already sees the token cancelled.
    if (hasDestroySource) destroySource.Cancel();
    // A component whose object was never active had no OnCreated and gets no OnDestroyed either.
    if (created) CallHook("OnDestroyed", [this] { OnDestroyed(); });
    MarkDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().GetModule<RoutineRunner>().Start(std::move(routine), this, false);
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().GetModule<RoutineRunner>().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().GetModule<RoutineRunner>().StopOwnedBy(this); }

// The source counts as in use only from the first request; one made after destruction gets a token
// that is already cancelled, since RunDestroy had nothing to cancel.
CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!hasDestroySource) {
        hasDestroySource = true;
        if (IsDestroyed()) destroySource.Cancel();
    }
    return destroySource.Token();
}

void Component::InvokeFrameHook(FramePhase phase) {
    switch (phase) {
        case FramePhase::FirstFrame: CallHook("OnFirstFrame", [this] { OnFirstFrame(); }); break;
        case FramePhase::Update: CallHook("OnUpdate", [this] { OnUpdate(); }); break;
        case FramePhase::LateUpdate: CallHook("OnLateUpdate", [this] { OnLateUpdate(); }); break;
        default: break;
    }
}

// The base version runs when a class has no override, or calls it from one; it withdraws the wish
// for further updates.
void Component::OnUpdate() {
    updateWanted = false;
    Engine::Current().RefreshFrameHooks(*this);
}

void Component::OnLateUpdate() {
    lateUpdateWanted = false;
    Engine::Current().RefreshFrameHooks(*this);
}

void Component::SetFrameHookWanted(FramePhase phase, bool wanted) {
    if (phase == FramePhase::Update)
        updateWanted = wanted;
    else if (phase == FramePhase::LateUpdate)
        lateUpdateWanted = wanted;
    else
        return;
    // Before the component belongs to an object only the wish is stored.
    if (gameObject != nullptr) Engine::Current().RefreshFrameHooks(*this);
}

void Component::InvokeApplicationPause(bool paused) {
    CallHook("OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::InvokeApplicationQuit() {
    CallHook("OnApplicationQuit", [this] { OnApplicationQuit(); });
}

// Repeated calls return early, so destruction is scheduled once; shared_from_this needs the
// component to be owned by a shared_ptr.
void Component::Destroy() {
    if (IsDestroyPending()) return;
    MarkDestroyPending();
    Engine::Current().RefreshFrameHooks(*this);
    Engine::Current().ScheduleDestroy(shared_from_this());
}

void Component::DestroyImmediate() {
    if (IsDestroyed() || gameObject == nullptr) return;
    gameObject->RemoveComponent(this);
}

// typeid on the dereferenced object yields the derived class, so hook errors name the concrete
// component.
std::string Component::GetTypeName() const { return FullTypeName(typeid(*this)); }

}  // namespace OrcaWorks::Platform
