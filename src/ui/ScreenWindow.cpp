/*
 * Both routines wait one frame and finish, so these screens switch without any animation.
 */
#include "ui/ScreenWindow.h"

#include "platform/async/Wait.h"

namespace OrcaWorks::TrailKnot::UIs {

Platform::Routine ScreenWindow::AppearProgress() { co_await Platform::Wait::NextFrame(); }

Platform::Routine ScreenWindow::DisappearProgress() { co_await Platform::Wait::NextFrame(); }

}  // namespace OrcaWorks::TrailKnot::UIs
