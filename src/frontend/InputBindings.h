// The game's actions and the keys and game-controller buttons bound to them.
#pragma once

#include <optional>

#include <SDL.h>

namespace OrcaWorks::Frontend {

enum class GameAction { Quit, Confirm, Retry, ToggleFullscreen };

class InputBindings {
public:
    // Escape quits; Space and Enter confirm; R retries; F11 and Alt+Enter switch full screen.
    static std::optional<GameAction> ForKey(SDL_Keycode key, Uint16 modifiers);
    // A or Start confirms; Y retries; Back quits.
    static std::optional<GameAction> ForButton(SDL_GameControllerButton button);
};

}  // namespace OrcaWorks::Frontend
