// Restarts the running level, once per time its object is enabled.
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::UIs {

class RestartButton : public Platform::Component {
public:
    // Click handler: configures and loads the level while the button may still restart.
    void _RestartLevel();
    bool CanRestart() const { return canRestart; }

protected:
    void OnEnabled() override { canRestart = true; }
    void OnDisabled() override { canRestart = false; }

private:
    bool canRestart = true;
};

}  // namespace OrcaWorks::TrailKnot::UIs
