// The "Quit the level?" confirmation, opened from the in-game screen: quitting gives the level up (the failed
// screen follows, with its retry button); staying, or a tap beside the panel, closes it and play goes on. While
// it is open the game is paused (as under every pop-up); a walk still under way can yet win or fail the level,
// and then it closes by itself, so it never stands over the won or failed screen.
#pragma once

#include "framework/EventSubscriptions.h"
#include "ui/BasePopUp.h"

namespace OrcaWorks::Systems {
class GameFailedEvent;
class GameWonEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::UI {

class QuitLevelPopUp : public BasePopUp {
public:
    // Button handlers.
    void _Quit();
    void _Stay();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // The panel grows in from nothing.
    void OnPreAppear() override;
    Platform::Routine AppearProgress() override;

private:
    void OnGameWon(const Systems::GameWonEvent& e);
    void OnGameFailed(const Systems::GameFailedEvent& e);
    Systems::EventSubscriptions subscriptions;
};

// The in-game screen's button that opens the confirmation.
class QuitLevelButton : public Platform::Component {
public:
    void _OpenQuitPopUp();
};

}  // namespace OrcaWorks::UI
