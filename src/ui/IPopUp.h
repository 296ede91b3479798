// What a pop-up adds to its window: it closes when the player taps its background. Every pop-up is also a
// window (BasePopUp), so a registered window is found to be a pop-up by a cast to this interface.
#pragma once

namespace OrcaWorks::UI {

class IPopUp {
public:
    virtual ~IPopUp() = default;
    virtual void OnBackgroundTap() = 0;
};

}  // namespace OrcaWorks::UI
