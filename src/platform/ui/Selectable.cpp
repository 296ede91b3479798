/*
 * Checks IsInteractable afresh for each pointer event, so a control disabled between press and
 * release gets neither its up listeners nor its click.
 */
#include "platform/ui/Selectable.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace OrcaWorks::Platform {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(GetGameObject()).interactable;
}

void Selectable::PointerDown() {
    if (IsInteractable()) pointerDownListeners.Invoke();
}

void Selectable::PointerUp() {
    if (IsInteractable()) pointerUpListeners.Invoke();
}

void Selectable::Click() {
    if (IsInteractable()) OnClicked();
}

}  // namespace OrcaWorks::Platform
