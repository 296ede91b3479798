// The main menu's play button: starts the level, once per stay on the menu.
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::UIs {

class PlayButton : public Platform::Component {
public:
    // Click handler: configures and loads the level while the button may still enter.
    void _StartFirstLevel();
    bool CanEnter() const { return canEnter; }

protected:
    void OnEnabled() override { canEnter = true; }

private:
    bool canEnter = true;
};

}  // namespace OrcaWorks::TrailKnot::UIs
