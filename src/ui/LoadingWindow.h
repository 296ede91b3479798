// The loading curtain: fades in over the game while a level or scene is swapped, and out afterwards. Its group
// alpha is its opacity.
#pragma once

#include "platform/tween/Tween.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class LoadingWindow : public UI::BaseWindow {
public:
    static constexpr float FADE_DURATION = 0.3f;

    void SetCanvasGroupAlpha(float alpha);

protected:
    // A curtain in the scene from the start covers the screen at once.
    void Initialize() override;
    void OnPreAppear() override { SetCanvasGroupAlpha(0.0f); }
    Platform::Routine AppearProgress() override;
    void OnPreDisappear() override { SetCanvasGroupAlpha(1.0f); }
    // Swallows taps while it fades out.
    Platform::Routine DisappearProgress() override;

private:
    Platform::Routine FadeTo(float alpha);
};

}  // namespace OrcaWorks::TrailKnot::UIs
