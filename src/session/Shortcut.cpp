#include "session/Shortcut.h"

#include "platform/ui/Button.h"
#include "session/VisibleButtons.h"

namespace OrcaWorks::TrailKnot::Session {

std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut) {
    if (shortcut == Shortcut::Retry) return {"Retry", "Restart"};
    return {"Next", "Play"};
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

}  // namespace OrcaWorks::TrailKnot::Session
