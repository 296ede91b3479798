/*
 * Finds the safe-area rectangle on first request and fixes the canvas's plane distance at set-up.
 */
#include "ui/StaticMainCanvas.h"

#include "platform/ui/SafeAreaFitter.h"

namespace OrcaWorks::UI {

using namespace Platform;

RectTransform* StaticMainCanvas::SafeAreaRect() {
    if (RectTransform* rect = safeAreaTransform.Get()) return rect;
    // Without a fitter nothing is cached, so a later call searches again.
    if (auto* fitter = GetGameObject().GetComponentInChildren<SafeAreaFitter>(true))
        safeAreaTransform = fitter->GetGameObject().GetComponent<RectTransform>();
    return safeAreaTransform.Get();
}

void StaticMainCanvas::Initialize() {
    BaseWindow::Initialize();
    if (Platform::Canvas* canvas = WindowCanvas()) canvas->SetPlaneDistance(100.0f);
}

}  // namespace OrcaWorks::UI
