/*
 * Turns a shortcut into a click on a visible button, or a move or tap of the board's focus. Each
 * shortcut maps to an ordered list of names, which PressShortcut walks until a button is found
 * that takes a press. The confirm key turns to the focus only when that walk clicks nothing.
 */
#include "session/Shortcut.h"

#include "content/ButtonActions.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "session/VisibleButtons.h"
#include "ui/BoardFocus.h"

namespace OrcaWorks::TrailKnot::Session {

using Platform::Engine;

std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut) {
    namespace Actions = Content::ButtonActions;
    switch (shortcut) {
        case Shortcut::Retry: return {Actions::RETRY, Actions::RESTART};
        // Back leaves what is on show: a pop-up, a result screen for the menu, a level for its quit question.
        case Shortcut::Back:
            return {Actions::QUIT, Actions::CLOSE, Actions::RATE_NOT_NOW, Actions::MENU, Actions::QUIT_LEVEL};
        case Shortcut::Confirm: break;
    }
    // Confirm breaks out of the switch to reach this list, so RETRY answers to both keys, though
    // here NEXT and PLAY go first.
    return {Actions::NEXT, Actions::PLAY, Actions::RETRY, Actions::RATE};
}

bool PressShortcut(Shortcut shortcut) {
    for (const std::string& name : ButtonsOfShortcut(shortcut)) {
        Platform::Button* button = VisibleButtons::Find(name);
        // A covered or disabled button does not end the search: with RETRY blocked, the Retry key
        // can still click RESTART.
        if (button == nullptr || !VisibleButtons::TakesAPressNow(*button)) continue;
        button->Click();
        return true;
    }
    return false;
}

bool PressConfirm() {
    if (PressShortcut(Shortcut::Confirm)) return true;
    auto* focus = Engine::Current().Scenes().FindComponent<UIs::BoardFocus>();
    return focus != nullptr && focus->Tap();
}

bool MoveBoardFocus(int dx, int dy) {
    auto* focus = Engine::Current().Scenes().FindComponent<UIs::BoardFocus>();
    return focus != nullptr && focus->Move(dx, dy);
}

}  // namespace OrcaWorks::TrailKnot::Session
