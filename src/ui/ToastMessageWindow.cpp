/*
 * Plays a message as two separate animations: a fade sequence on the text's canvas group and a
 * slide on its panel. Showing a message kills what is left of the earlier ones, resets alpha and
 * position, and starts both anew. The window's own appearing and disappearing just wait a frame,
 * and disabling it stops the tweens.
 */
#include "ui/ToastMessageWindow.h"

#include "platform/async/Wait.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::UI {

using namespace Platform;

void ToastMessageWindow::ShowPanel(const std::string& message) {
    CanvasGroup* group = textCanvasGroup.Get();
    RectTransform* panel = textPanelRect.Get();
    if (group == nullptr || panel == nullptr) return;
    TweenManager::Current().Kill(TweenKey(group));
    // Made transparent before the text changes, so the new message doesn't show at the old one's
    // opacity.
    group->SetAlpha(0.0f);
    if (Text* text = toastText.Get()) text->SetText(message);
    Ref<CanvasGroup> groupRef(group);
    const auto getAlpha = [groupRef] { return groupRef ? groupRef->Alpha() : 0.0f; };
    const auto setAlpha = [groupRef](float alpha) {
        if (CanvasGroup* g = groupRef.Get()) g->SetAlpha(alpha);
    };
    // 0.1 s in, 1.2 s held and 0.1 s out make 1.4 s, while the slide below takes 2.0 s, so its
    // last 0.6 s pass unseen.
    TweenSequence fade = Tweens::CreateSequence();
    fade.Append(Tweens::To(getAlpha, setAlpha, 1.0f, FADE_TIME))
        .AppendInterval(STAY_TIME)
        .Append(Tweens::To(getAlpha, setAlpha, 0.0f, FADE_TIME));
    fade.SetId(TweenKey(group)).SetTarget(static_cast<Object*>(group));

    TweenManager::Current().Kill(TweenKey(panel));
    panel->SetAnchoredPosition({0.0f, SLIDE_FROM_Y});
    Ref<RectTransform> panelRef(panel);
    Tweens::To([panelRef] { return panelRef ? panelRef->AnchoredPosition() : Vector2{}; },
               [panelRef](Vector2 position) {
                   if (RectTransform* p = panelRef.Get()) p->SetAnchoredPosition(position);
               },
               Vector2{0.0f, 0.0f}, SLIDE_TIME)
        .SetTarget(static_cast<Object*>(panel));
}

Routine ToastMessageWindow::AppearProgress() { co_await Wait::NextFrame(); }

Routine ToastMessageWindow::DisappearProgress() { co_await Wait::NextFrame(); }

void ToastMessageWindow::OnDisabled() {
    BaseWindow::OnDisabled();
    StopTweens();
}

// Alpha and position stay where they were cut off; the next ShowPanel sets both again.
void ToastMessageWindow::StopTweens() {
    if (CanvasGroup* group = textCanvasGroup.Get()) TweenManager::Current().Kill(TweenKey(group));
    if (RectTransform* panel = textPanelRect.Get()) TweenManager::Current().Kill(TweenKey(panel));
}

}  // namespace OrcaWorks::UI
