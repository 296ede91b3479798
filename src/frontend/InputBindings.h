// The game's actions and the keys and game-controller buttons bound to them.
#pragma once

#include <optional>

#include <SDL.h>

namespace OrcaWorks::Frontend {

enum class GameAction { Back, Confirm, Retry, ToggleFullscreen };

class InputBindings {
public:
    // Escape goes back; Space and Enter confirm; R retries; F11 and Alt+Enter switch full screen.
    static std::optional<GameAction> ForKey(SDL_Keycode key, Uint16 modifiers);
    // A or Start confirms; Y retries; B and Back go back.
    static std::optional<GameAction> ForButton(SDL_GameControllerButton button);
};

}  // namespace OrcaWorks::Frontend
