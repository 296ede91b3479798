#include "ui/NoRouteToast.h"

#include "board/CharacterSelectDisableEvent.h"
#include "framework/EventManager.h"
#include "ui/ToastFlash.h"

namespace OrcaWorks::TrailKnot::UIs {

using Systems::EventManager;

void NoRouteToast::OnEnabled() {
    EventManager::RegisterHandler<Grids::CharacterSelectDisableEvent>(this, &NoRouteToast::OnCharacterSelectDisable);
}

void NoRouteToast::OnDisabled() {
    EventManager::UnregisterHandler<Grids::CharacterSelectDisableEvent>(this, &NoRouteToast::OnCharacterSelectDisable);
}

void NoRouteToast::OnCharacterSelectDisable(const Grids::CharacterSelectDisableEvent& /*e*/) { FlashToast(MESSAGE); }

}  // namespace OrcaWorks::TrailKnot::UIs
