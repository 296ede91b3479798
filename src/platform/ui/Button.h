// A push button: click listeners on top of the pointer down and up listeners of every control.
#pragma once

#include "platform/ui/Selectable.h"

namespace OrcaWorks::Platform {

class Button : public Selectable {
public:
    ListenerList<>& OnClick() { return clickListeners; }

protected:
    void OnClicked() override { clickListeners.Invoke(); }

private:
    ListenerList<> clickListeners;
};

}  // namespace OrcaWorks::Platform
