// The game's actions and the keys and game-controller buttons bound to them.
#pragma once

#include <optional>

#include <SDL.h>

namespace OrcaWorks::Frontend {

enum class GameAction { Back, Confirm, Retry, ToggleFullscreen, FocusUp, FocusDown, FocusLeft, FocusRight };

class InputBindings {
public:
    // Escape goes back; Space and Enter confirm; R retries; F11 and Alt+Enter switch full screen; the arrow keys
    // move the board's focus.
    static std::optional<GameAction> ForKey(SDL_Keycode key, Uint16 modifiers);
    // A or Start confirms; Y retries; B and Back go back; the d-pad moves the board's focus.
    static std::optional<GameAction> ForButton(SDL_GameControllerButton button);
    // A stick's axis pushed past PUSHED (of its full travel) moves the focus once, on the way out; it must come
    // back inside RELEASED before it moves it again. Only the left stick's axes count.
    static constexpr float PUSHED = 0.6f;
    static constexpr float RELEASED = 0.3f;
    static std::optional<GameAction> ForStick(SDL_GameControllerAxis axis, float travel);
};

}  // namespace OrcaWorks::Frontend
