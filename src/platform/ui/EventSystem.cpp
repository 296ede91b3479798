#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/UIRaycaster.h"

namespace OrcaWorks::Platform {

EventSystem& EventSystem::Current() { return Engine::Current().GetModule<EventSystem>(); }

EventSystem::EventSystem() {
    // Both modules belong to the same engine and end together, so the listeners are never removed.
    TouchInput& touch = TouchInput::Current();
    touch.SetCoverTest(&UIRaycaster::IsPointerOverControl);
    touch.OnPointerDown().Add([this](int pointerId, Vector2 point) { PointerDown(pointerId, point); });
    touch.OnPointerUp().Add([this](int pointerId, Vector2 point) { PointerUp(pointerId, point); });
}

void EventSystem::PointerDown(int pointerId, Vector2 screenPoint) {
    pressed.erase(pointerId);
    Selectable* control = UIRaycaster::ControlAt(screenPoint);
    if (control == nullptr || !control->IsInteractable()) return;
    pressed[pointerId] = control;
    control->PointerDown();
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPoint) {
    const auto it = pressed.find(pointerId);
    if (it == pressed.end()) return;
    const Ref<Selectable> control = it->second;
    pressed.erase(it);
    if (!control) return;
    // Decided before the up listeners run: they may well hide, move or destroy the control.
    const bool stillOver = UIRaycaster::ControlAt(screenPoint) == control.Get();
    control->PointerUp();
    if (stillOver && control) control->Click();
}

Selectable* EventSystem::PressedControl(int pointerId) const {
    const auto it = pressed.find(pointerId);
    return it != pressed.end() ? it->second.Get() : nullptr;
}

}  // namespace OrcaWorks::Platform
