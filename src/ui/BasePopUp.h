// Base of the pop-ups: a window made on demand inside the main canvas's safe area, closed by a tap on its
// background, and destroyed at the end of the frame in which it has finished disappearing.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseWindow.h"
#include "ui/IPopUp.h"

namespace OrcaWorks::UI {

class BasePopUp : public BaseWindow, public IPopUp {
public:
    // The content panel: the pop-up's first child.
    Platform::RectTransform* contentsRect();
    // The full-size background graphic on the pop-up's own object.
    Platform::Graphic* backgroundGraphic();
    // The first button of the pop-up's hierarchy, its own object first.
    Platform::Button* backgroundButton();

    // Closes the pop-up; the closing ends in its destruction.
    void OnBackgroundTap() override;

protected:
    // Listens to the background button. The window set-up that calls this is already running.
    void Initialize() override;
    void OnDisappearingComplete() override;
    // The opening of the game's pop-ups: the content panel grows from its current scale to full size with an
    // overshoot over `seconds`; ends when the growth has.
    Platform::Routine GrowContents(float seconds);

private:
    Platform::Ref<Platform::RectTransform> _contentsRect;
    Platform::Ref<Platform::Graphic> _backGroundGraphic;
    Platform::Ref<Platform::Button> _backgroundButton;
    bool destroyPending = false;  // the self-destruction has been started (at most once)
};

}  // namespace OrcaWorks::UI
