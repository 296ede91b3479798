#include "frontend/InputBindings.h"

#include <array>
#include <utility>

namespace OrcaWorks::Frontend {

namespace {
constexpr std::array<std::pair<SDL_Keycode, GameAction>, 6> KEYS{{
    {SDLK_ESCAPE, GameAction::Back},
    {SDLK_SPACE, GameAction::Confirm},
    {SDLK_RETURN, GameAction::Confirm},
    {SDLK_KP_ENTER, GameAction::Confirm},
    {SDLK_r, GameAction::Retry},
    {SDLK_F11, GameAction::ToggleFullscreen},
}};
constexpr std::array<std::pair<SDL_GameControllerButton, GameAction>, 5> BUTTONS{{
    {SDL_CONTROLLER_BUTTON_A, GameAction::Confirm},
    {SDL_CONTROLLER_BUTTON_START, GameAction::Confirm},
    {SDL_CONTROLLER_BUTTON_Y, GameAction::Retry},
    {SDL_CONTROLLER_BUTTON_B, GameAction::Back},
    {SDL_CONTROLLER_BUTTON_BACK, GameAction::Back},
}};
}  // namespace

std::optional<GameAction> InputBindings::ForKey(SDL_Keycode key, Uint16 modifiers) {
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0)
        return GameAction::ToggleFullscreen;
    for (const auto& [bound, action] : KEYS)
        if (bound == key) return action;
    return std::nullopt;
}

std::optional<GameAction> InputBindings::ForButton(SDL_GameControllerButton button) {
    for (const auto& [bound, action] : BUTTONS)
        if (bound == button) return action;
    return std::nullopt;
}

}  // namespace OrcaWorks::Frontend
