// An on/off switch: a click flips it; listeners hear every change of the value.
#pragma once

#include "platform/ui/Selectable.h"

namespace OrcaWorks::Platform {

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // Notifies the value listeners when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    ListenerList<bool>& OnValueChanged() { return valueChangedListeners; }

protected:
    void OnClicked() override { SetIsOn(!isOn); }

private:
    bool isOn = true;
    ListenerList<bool> valueChangedListeners;
};

}  // namespace OrcaWorks::Platform
