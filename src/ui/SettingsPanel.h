// The settings button on a screen: it opens the settings pop-up.
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::UI {

class SettingsPanel : public Platform::Component {
public:
    // Click handler of the button.
    void _OpenSettingsPopUp();
};

}  // namespace OrcaWorks::UI
