// Tells the player why a tapped character did not move: a toast line flashes "No way out!".
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::Grids {
class CharacterSelectDisableEvent;
}

namespace OrcaWorks::TrailKnot::UIs {

class NoRouteToast : public Platform::Component {
public:
    static constexpr const char* MESSAGE = "No way out!";

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCharacterSelectDisable(const Grids::CharacterSelectDisableEvent& e);
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
