/*
 * Drives the curtain's opacity through its canvas group. The pre-appear and pre-disappear hooks
 * set the starting alpha, then the progress routines tween from there to 1 or 0 and finish when
 * the tween does.
 */
#include "ui/LoadingWindow.h"

#include <memory>

#include "platform/async/Wait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

void LoadingWindow::SetCanvasGroupAlpha(float alpha) {
    if (CanvasGroup* group = FadeGroup()) group->SetAlpha(alpha);
}

void LoadingWindow::Initialize() {
    BaseWindow::Initialize();
    SetCanvasGroupAlpha(1.0f);
}

Routine LoadingWindow::AppearProgress() { co_await FadeTo(1.0f); }

Routine LoadingWindow::DisappearProgress() {
    SetBlocksRaycasts(true);
    co_await FadeTo(0.0f);
}

Routine LoadingWindow::FadeTo(float alpha) {
    CanvasGroup* group = FadeGroup();
    // Without a group there is nothing to fade, so the routine ends at once.
    if (group == nullptr) co_return;
    // The tween's callbacks run on later frames, so they go through a reference that is tested
    // each time.
    Ref<CanvasGroup> fading(group);
    // Shared by the completion callback and the wait below, so it lives as long as either needs
    // it.
    auto done = std::make_shared<bool>(false);
    Tweens::To([fading] { return fading ? fading->Alpha() : 0.0f; },
               [fading](float value) {
                   if (CanvasGroup* g = fading.Get()) g->SetAlpha(value);
               },
               alpha, FADE_DURATION)
        .SetEase(Ease::Linear)
        .SetTarget(this)
        .OnComplete([done] { *done = true; });
    auto completed = Wait::Until([done] { return *done; });
    co_await completed;
}

}  // namespace OrcaWorks::TrailKnot::UIs
