// When a level is won, the won screen's stars fly up to the star spot once the screen is up.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {
class GameWonEvent;
}

namespace OrcaWorks::TrailKnot::UIs {

class WonStarsFlight : public Platform::Component {
public:
    static constexpr const char* STAR_PICTURE = "star";
    static constexpr const char* ORIGIN_NODE = "StarMiddle";  // the won screen's middle star, found by name
    static constexpr int FOLLOWERS = 2;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGameWon(const Systems::GameWonEvent& e);
    Platform::Routine FlyWhenShown();
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
