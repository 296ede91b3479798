// Base of the controls that react to the pointer (buttons, toggles): the interactable flag and press listeners.
#pragma once

#include "platform/callbacks/ListenerList.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

// The event system finds a control as the nearest active, enabled control at or above the topmost graphic under
// the pointer, and calls PointerDown, PointerUp and (when the pointer goes up over the control it went down on)
// Click. A control that is not interactable ignores all three; it still hides what is below it from the pointer.
class Selectable : public Component {
public:
    bool IsInteractableSelf() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Active, enabled, interactable itself and not below a canvas group that turns interaction off.
    bool IsInteractable() const;

    ListenerList<>& OnPointerDown() { return pointerDownListeners; }
    ListenerList<>& OnPointerUp() { return pointerUpListeners; }

    void PointerDown();
    void PointerUp();
    void Click();

protected:
    // The control's own reaction to a click; runs only when interactable.
    virtual void OnClicked() = 0;

private:
    bool interactable = true;
    ListenerList<> pointerDownListeners;
    ListenerList<> pointerUpListeners;
};

}  // namespace OrcaWorks::Platform
