// Showing and hiding through a window reference that may be empty.
#pragma once

#include <optional>

#include "ui/IWindow.h"

namespace OrcaWorks::UI::IWindowExtentions {

inline void Show(IWindow* window, std::optional<float> delay = std::nullopt,
                 std::optional<float> duration = std::nullopt) {
    if (window != nullptr) window->Appear(delay, duration);
}

inline void Hide(IWindow* window, std::optional<float> delay = std::nullopt,
                 std::optional<float> duration = std::nullopt) {
    if (window != nullptr) window->Disappear(delay, duration, false);
}

}  // namespace OrcaWorks::UI::IWindowExtentions
