// Routes pointer presses to the user-interface controls under them. It listens to the touch library from
// its creation (the first canvas creates it) and tells it which points the controls cover.
#pragma once

#include <map>

#include "platform/engine/EngineModule.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Selectable.h"

namespace OrcaWorks::Platform {

// Pointers are told apart by id, so several fingers can hold several controls at once. A pointer that goes down
// presses the control under it (UIRaycaster::ControlAt) when that control is interactable; when it goes up, the
// pressed control gets PointerUp and, if the pointer is still over that same control, Click. Nothing is sent for a
// pointer that pressed no control.
class EventSystem : public EngineModule {
public:
    // The current engine's event system.
    static EventSystem& Current();

    EventSystem();

    void PointerDown(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint);
    // The control the pointer is holding down, or null.
    Selectable* PressedControl(int pointerId) const;

    void OnShutdown() override { pressed.clear(); }

private:
    std::map<int, Ref<Selectable>> pressed;
};

}  // namespace OrcaWorks::Platform
