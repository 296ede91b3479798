#include "platform/objects/Component.h"

#include <memory>

#include "platform/async/RoutineRunner.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Platform {

Component::~Component() = default;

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
    if (!created) {
        if (!gameObject->IsActiveInHierarchy()) return;
        created = true;
        OnCreated();
        if (IsDestroyPending()) return;
    }
    const bool objectActive = gameObject->IsActiveInHierarchy();
    const bool should = enabled && objectActive;
    if (should && !activeAndEnabled) {
        activeAndEnabled = true;
        OnEnabled();
    } else if (!should && activeAndEnabled) {
        activeAndEnabled = false;
        OnDisabled();
    }
    // Deactivating the object ends its routines; disabling only the component does not.
    if (!objectActive) StopAllRoutines();
}

void Component::RunDestroy() {
    if (IsDestroyed()) return;
    MarkDestroyPending();
    if (activeAndEnabled) {
        activeAndEnabled = false;
        OnDisabled();
    }
    StopAllRoutines();
    if (hasDestroySource) destroySource.Cancel();
    if (created) OnDestroyed();
    MarkDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().GetModule<RoutineRunner>().Start(std::move(routine), this, false);
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().GetModule<RoutineRunner>().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().GetModule<RoutineRunner>().StopOwnedBy(this); }

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!hasDestroySource) {
        hasDestroySource = true;
        if (IsDestroyed()) destroySource.Cancel();
    }
    return destroySource.Token();
}

void Component::Destroy() {
    if (IsDestroyPending()) return;
    MarkDestroyPending();
    Engine::Current().ScheduleDestroy(shared_from_this());
}

std::string Component::GetTypeName() const { return FullTypeName(typeid(*this)); }

}  // namespace OrcaWorks::Platform
