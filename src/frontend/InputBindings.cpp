/*
 * Turns raw SDL input codes into game actions: keys and buttons are looked up in small constant
 * tables, a stick axis is judged by size and sign, and unbound input gives an empty optional.
 * Nothing is remembered between calls, so the caller must keep a stick that stays pushed from
 * acting again.
 */
#include "frontend/InputBindings.h"

#include <array>
#include <cmath>
#include <utility>

namespace OrcaWorks::Frontend {

namespace {
// The scan takes the first match, so a key listed twice would only ever give its first action.
constexpr std::array<std::pair<SDL_Keycode, GameAction>, 10> KEYS{{
    {SDLK_ESCAPE, GameAction::Back},
    {SDLK_SPACE, GameAction::Confirm},
    {SDLK_RETURN, GameAction::Confirm},
    {SDLK_KP_ENTER, GameAction::Confirm},
    {SDLK_r, GameAction::Retry},
    {SDLK_F11, GameAction::ToggleFullscreen},
    {SDLK_UP, GameAction::FocusUp},
    {SDLK_DOWN, GameAction::FocusDown},
    {SDLK_LEFT, GameAction::FocusLeft},
    {SDLK_RIGHT, GameAction::FocusRight},
}};
constexpr std::array<std::pair<SDL_GameControllerButton, GameAction>, 9> BUTTONS{{
    {SDL_CONTROLLER_BUTTON_A, GameAction::Confirm},
    {SDL_CONTROLLER_BUTTON_START, GameAction::Confirm},
    {SDL_CONTROLLER_BUTTON_Y, GameAction::Retry},
    {SDL_CONTROLLER_BUTTON_B, GameAction::Back},
    {SDL_CONTROLLER_BUTTON_BACK, GameAction::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GameAction::FocusUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GameAction::FocusDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GameAction::FocusLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GameAction::FocusRight},
}};
}  // namespace

std::optional<GameAction> InputBindings::ForKey(SDL_Keycode key, Uint16 modifiers) {
    // Tested before the table, which would otherwise turn Alt+Enter into Confirm. KMOD_ALT covers
    // the left and the right Alt key.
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

std::optional<GameAction> InputBindings::ForStick(SDL_GameControllerAxis axis, float travel) {
    // The size is tested first and the sign picks the direction: -0.7 on the x axis gives
    // FocusLeft, 0.5 gives nothing.
    if (std::abs(travel) < PUSHED) return std::nullopt;
    // The stick's y axis grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return travel > 0.0f ? GameAction::FocusRight : GameAction::FocusLeft;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) return travel > 0.0f ? GameAction::FocusDown : GameAction::FocusUp;
    return std::nullopt;
}

}  // namespace OrcaWorks::Frontend
