#include "session/Shortcut.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "session/VisibleButtons.h"
#include "ui/BoardFocus.h"

namespace OrcaWorks::TrailKnot::Session {

using Platform::Engine;

std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut) {
    switch (shortcut) {
        case Shortcut::Retry: return {"Retry", "Restart"};
        // Back leaves what is on show: a pop-up, a result screen for the menu, a level for its quit question.
        case Shortcut::Back: return {"Quit", "Close", "NotNow", "Menu", "QuitLevel"};
        case Shortcut::Confirm: break;
    }
    return {"Next", "Play", "Retry", "Rate"};
}

bool PressShortcut(Shortcut shortcut) {
    for (const std::string& name : ButtonsOfShortcut(shortcut)) {
        Platform::Button* button = VisibleButtons::Find(name);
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
