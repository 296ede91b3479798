/*
 * Checks how keys, controller buttons and stick positions are turned into game actions. Each
 * lookup is a direct call made here without a window or events, and input that has no action gives
 * an empty optional.
 */
#include "frontend/InputBindings.h"

#include <gtest/gtest.h>

namespace OrcaWorks::Frontend {
namespace {

TEST(InputBindingsTest, KeysAndButtonsMapToGameActions) {
    struct Key {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<GameAction> action;
    };
    // Return appears twice because the modifier decides: alone it confirms, with left Alt it
    // toggles fullscreen. The last row holds a key without an action.
    const Key keys[] = {
        {SDLK_ESCAPE, KMOD_NONE, GameAction::Back},
        {SDLK_SPACE, KMOD_NONE, GameAction::Confirm},
        {SDLK_RETURN, KMOD_NONE, GameAction::Confirm},
        {SDLK_RETURN, KMOD_LALT, GameAction::ToggleFullscreen},
        {SDLK_F11, KMOD_NONE, GameAction::ToggleFullscreen},
        {SDLK_r, KMOD_NONE, GameAction::Retry},
        {SDLK_UP, KMOD_NONE, GameAction::FocusUp},
        {SDLK_LEFT, KMOD_NONE, GameAction::FocusLeft},
        {SDLK_q, KMOD_NONE, std::nullopt},
    };
    // Comparing optionals lets the empty case share this check; the key's name is printed on a
    // failure.
    for (const Key& k : keys) EXPECT_EQ(InputBindings::ForKey(k.key, k.modifiers), k.action) << SDL_GetKeyName(k.key);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_A), GameAction::Confirm);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_Y), GameAction::Retry);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_B), GameAction::Back);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_BACK), GameAction::Back);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_DPAD_UP), GameAction::FocusUp);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), GameAction::FocusRight);
    EXPECT_EQ(InputBindings::ForButton(SDL_CONTROLLER_BUTTON_X), std::nullopt);
    // The stick's y grows downwards; a small push moves nothing, and the right stick nothing at all.
    EXPECT_EQ(InputBindings::ForStick(SDL_CONTROLLER_AXIS_LEFTY, -0.9f), GameAction::FocusUp);
    // The threshold lies between this value and the next: 0.7 counts as a push, 0.4 does not.
    EXPECT_EQ(InputBindings::ForStick(SDL_CONTROLLER_AXIS_LEFTX, 0.7f), GameAction::FocusRight);
    EXPECT_EQ(InputBindings::ForStick(SDL_CONTROLLER_AXIS_LEFTX, 0.4f), std::nullopt);
    EXPECT_EQ(InputBindings::ForStick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f), std::nullopt);
}

}  // namespace
}  // namespace OrcaWorks::Frontend
