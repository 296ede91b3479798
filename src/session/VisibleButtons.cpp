/*
 * Finds a button by name among the visible windows and tests whether a press at its centre would
 * reach it. Find matches on the name alone, so callers ask TakesAPressNow before clicking; that
 * test raycasts at the point ScreenPointOf works out.
 */
#include "session/VisibleButtons.h"

#include <array>
#include <vector>

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIRaycaster.h"
#include "ui/BaseWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session::VisibleButtons {

using namespace Platform;

Button* Find(const std::string& name) {
    auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>();
    if (windows == nullptr) return nullptr;
    const auto& registered = windows->Windows();
    for (auto it = registered.rbegin(); it != registered.rend(); ++it) {
        // The cast gives null for a null entry as well as for a window that is no BaseWindow, so
        // one check skips both.
        auto* window = dynamic_cast<UI::BaseWindow*>(it->Get());
        if (window == nullptr || !window->IsVisible() || !window->IsActiveAndEnabled()) continue;
        std::vector<Button*> buttons;
        window->GetGameObject().GetComponentsInChildren<Button>(buttons);
        for (Button* button : buttons)
            if (button->GetName() == name) return button;
    }
    return nullptr;
}

Vector2 ScreenPointOf(Button& button) {
    RectTransform& rect = RectTransform::GetOrAdd(button.GetGameObject());
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the centre even when the rectangle is
    // rotated: (0, 0) and (200, 80) give (100, 40).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = button.GetGameObject().GetComponentInParent<Canvas>();
    return RectTransformUtility::WorldToScreenPoint(canvas != nullptr ? canvas->EventCamera() : nullptr, centre);
}

bool TakesAPressNow(Button& button) {
    // The hit is compared by address, so another button of the same name on top counts as a block.
    return UIRaycaster::ControlAt(ScreenPointOf(button)) == &button && button.IsInteractable();
}

}  // namespace OrcaWorks::TrailKnot::Session::VisibleButtons
