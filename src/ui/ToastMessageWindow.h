// A window that flashes a one-line message: the line slides up from below while it fades in, stays a little
// over a second and fades out. It stays shown after its first use; between messages the line is transparent.
#pragma once

#include <string>

#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::UI {

class ToastMessageWindow : public BaseWindow {
public:
    static constexpr float FADE_TIME = 0.1f;
    static constexpr float STAY_TIME = 1.2f;
    static constexpr float SLIDE_TIME = 2.0f;
    static constexpr float SLIDE_FROM_Y = -250.0f;

    ToastMessageWindow(Platform::Ref<Platform::CanvasGroup> textCanvasGroup,
                       Platform::Ref<Platform::RectTransform> textPanelRect, Platform::Ref<Platform::Text> toastText)
        : textCanvasGroup(std::move(textCanvasGroup)),
          textPanelRect(std::move(textPanelRect)),
          toastText(std::move(toastText)) {}

    // Shows `message`: readable from 0.1 s to 1.3 s, gone at 1.4 s. A new message restarts both animations. The
    // caller shows the window first.
    void ShowPanel(const std::string& message);

    Platform::CanvasGroup* TextCanvasGroup() const { return textCanvasGroup.Get(); }
    Platform::RectTransform* TextPanelRect() const { return textPanelRect.Get(); }
    Platform::Text* ToastText() const { return toastText.Get(); }

protected:
    Platform::Routine AppearProgress() override;
    Platform::Routine DisappearProgress() override;
    void OnDisabled() override;

private:
    void StopTweens();

    Platform::Ref<Platform::CanvasGroup> textCanvasGroup;
    Platform::Ref<Platform::RectTransform> textPanelRect;
    Platform::Ref<Platform::Text> toastText;
};

}  // namespace OrcaWorks::UI
