// The permanent root window of the main scene: owns the safe-area rectangle that pop-ups and tutorial hands are
// made under, and the spot collected stars fly to.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::UI {

class StaticMainCanvas : public BaseWindow {
public:
    // The set safe-area rectangle, else that of the first safe-area fitter below the canvas (then cached).
    Platform::RectTransform* SafeAreaRect();
    Platform::RectTransform* StarRect() const { return starRect.Get(); }
    void SetSafeAreaTransform(Platform::RectTransform* rect) { safeAreaTransform = rect; }
    void SetStarRect(Platform::RectTransform* rect) { starRect = rect; }

protected:
    void Initialize() override;

private:
    Platform::Ref<Platform::RectTransform> safeAreaTransform;
    Platform::Ref<Platform::RectTransform> starRect;
};

}  // namespace OrcaWorks::UI
