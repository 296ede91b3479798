/*
 * Stores the new value before notifying, so listeners already read it through IsOn.
 */
#include "platform/ui/Toggle.h"

namespace OrcaWorks::Platform {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    valueChangedListeners.Invoke(isOn);
}

}  // namespace OrcaWorks::Platform
