/*
 * Clears leftover pop-ups as a screen comes up, and fills both transitions with a one-frame wait
 * instead of an animation.
 */
#include "ui/ScreenWindow.h"

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "ui/PopUpSystem.h"

namespace OrcaWorks::TrailKnot::UIs {

void ScreenWindow::OnPreAppear() {
    BaseWindow::OnPreAppear();
    // Without a pop-up system this step is skipped.
    if (auto* popUps = Systems::Orca::GetSystem<UI::PopUpSystem>()) popUps->HideAll();
}

Platform::Routine ScreenWindow::AppearProgress() { co_await Platform::Wait::NextFrame(); }

Platform::Routine ScreenWindow::DisappearProgress() { co_await Platform::Wait::NextFrame(); }

}  // namespace OrcaWorks::TrailKnot::UIs
