// Base of the pop-ups: a window made on demand inside the main canvas's safe area, closed by a tap on its
// background, and destroyed at the end of the frame in which it has finished disappearing. A pop-up that opens
// over a level in play pauses the game, so the countdown stands still while the player reads it; the game
// resumes as the last such pop-up starts to close (or is destroyed unclosed).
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

    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration, bool disActivate) override;
    // This pop-up paused the play and has not let it go yet.
    bool HoldsPause() const { return holdsPause; }

protected:
    // Listens to the background button. The window set-up that calls this is already running.
    void Initialize() override;
    void OnDisappearingComplete() override;
    void OnDestroyed() override;
    // The opening of the game's pop-ups: the content panel grows from its current scale to full size with an
    // overshoot over `seconds`; ends when the growth has.
    Platform::Routine GrowContents(float seconds);

private:
    void HoldPause();
    void ReleasePause();

    Platform::Ref<Platform::RectTransform> _contentsRect;
    Platform::Ref<Platform::Graphic> _backGroundGraphic;
    Platform::Ref<Platform::Button> _backgroundButton;
    bool destroyPending = false;  // the self-destruction has been started (at most once)
    bool holdsPause = false;
};

}  // namespace OrcaWorks::UI
