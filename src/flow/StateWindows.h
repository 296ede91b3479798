// How the game states show and hide the screen that belongs to them.
#pragma once

#include <optional>

#include "framework/Orca.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {

// Finds the window of type TWindow, creating it when none exists yet, and shows it.
template <typename TWindow>
void ShowStateWindow() {
    UI::WindowSystem* windowSystem = Orca::GetSystem<UI::WindowSystem>();
    if (windowSystem == nullptr) return;
    if (TWindow* window = windowSystem->ForceGet<TWindow>()) window->Appear(std::nullopt, std::nullopt);
}

// Hides the window of type TWindow, if one exists, and deactivates it once hidden. Never creates one.
template <typename TWindow>
void HideStateWindow() {
    UI::WindowSystem* windowSystem = Orca::GetSystem<UI::WindowSystem>();
    if (windowSystem == nullptr) return;
    if (TWindow* window = windowSystem->Get<TWindow>()) window->Disappear(std::nullopt, std::nullopt, true);
}

}  // namespace OrcaWorks::Systems
