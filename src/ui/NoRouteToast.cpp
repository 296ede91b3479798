/*
 * Turns each select-disable event received while enabled into a flash of the fixed message,
 * keeping no state besides its subscriptions.
 */
#include "ui/NoRouteToast.h"

#include "board/CharacterSelectDisableEvent.h"
#include "ui/ToastFlash.h"

namespace OrcaWorks::TrailKnot::UIs {

void NoRouteToast::OnEnabled() { subscriptions.Add(this, &NoRouteToast::OnCharacterSelectDisable); }

void NoRouteToast::OnDisabled() { subscriptions.Clear(); }

void NoRouteToast::OnCharacterSelectDisable(const Grids::CharacterSelectDisableEvent& /*e*/) { FlashToast(MESSAGE); }

}  // namespace OrcaWorks::TrailKnot::UIs
