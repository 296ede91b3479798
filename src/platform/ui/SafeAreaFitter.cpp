/*
 * Indexes each fitter and, on Fit, anchors its rectangle to the safe area.
 */
#include "platform/ui/SafeAreaFitter.h"

#include "platform/camera/Screen.h"
#include "platform/objects/ComponentIndex.h"
#include "platform/ui/RectTransform.h"

namespace OrcaWorks::Platform {

void SafeAreaFitter::OnCreated() { ComponentIndex<SafeAreaFitter>::Current().Add(*this); }

void SafeAreaFitter::Fit() {
    const Rect area = Screen::SafeArea();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    RectTransform& rect = RectTransform::GetOrAdd(GetGameObject());
    // On a screen 2000 high, a safe area from y 100 to 1900 gives vertical anchors 0.05 and 0.95.
    rect.SetAnchors({area.x / screen.x, area.y / screen.y}, {area.XMax() / screen.x, area.YMax() / screen.y});
    rect.SetSizeDelta(Vector2::Zero());
    rect.SetAnchoredPosition(Vector2::Zero());
}

}  // namespace OrcaWorks::Platform
