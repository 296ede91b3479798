/*
 * Runs a window's showing and hiding as routines that first pass the request on to the nested
 * windows, then play the window's own animation, then wait until no nested window is still in
 * flight. The set-up gathers the component references and the nested windows, and both sequences
 * rely on it having run. The in-flight flags link the levels: each routine sets its own, and a
 * parent polls those of its children through AnyChild. The window joins the window system on its
 * first frame and leaves it on destruction.
 */
#include "ui/BaseWindow.h"

#include <algorithm>

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

void BaseWindow::SetInteractible(bool isInteractible) {
    if (CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(isInteractible);
}

void BaseWindow::SetBlocksRaycasts(bool blocksRaycasts) {
    if (CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(blocksRaycasts);
}

void BaseWindow::SetActiveBlocker(bool activate) {
    if (GameObject* blocker = blockerObject.Get()) blocker->SetActive(activate);
}

void BaseWindow::ForceInitialize() {
    if (isInitialized) return;
    isInitialized = true;  // first, so that the calls below do not come back in
    GameObject& object = GetGameObject();
    canvasGroup = object.GetComponent<CanvasGroup>();
    canvas = object.GetComponent<Platform::Canvas>();
    rectTransform = object.GetComponent<RectTransform>();
    std::vector<IWindow*> below;
    object.GetComponentsInChildren<IWindow>(below, true);
    windows.clear();
    // A window that reports this one's own rectangle is left out, so the sequences pass requests
    // on to nested windows only.
    for (IWindow* window : below)
        if (window != this && window->Rectangle() != rectTransform.Get()) windows.emplace_back(window);
    Initialize();
    if (!isActiveAtStart) Disappear(std::nullopt, std::nullopt, true);
}

// The delay and duration are only handed on to the children; the base sequence itself does not
// wait by them.
void BaseWindow::Appear(std::optional<float> delay, std::optional<float> duration) {
    ForceInitialize();
    if (isAppearing) return;
    // Asked to show while still hiding: the hiding ends here. Left running, it would end after this appear
    // and leave the window hidden, and deactivated when it was asked to be, for as long as nothing shows it.
    if (isDisappearing) {
        StopRoutine(disappearRoutine);
        isDisappearing = false;
    }
    // Activation comes before the routine starts, because routines run on this object and end when
    // it is deactivated.
    SetActive(true);
    StartRoutine(AppearRoutine(delay, duration));
}

void BaseWindow::Disappear(std::optional<float> delay, std::optional<float> duration, bool disActivate) {
    if (isDisappearing) return;
    ForceInitialize();
    // The handle is kept so that a later Appear can stop this hiding.
    disappearRoutine = StartRoutine(DisappearRoutine(delay, duration, disActivate));
}

Routine BaseWindow::AppearRoutine(std::optional<float> delay, std::optional<float> duration) {
    isAppearing = true;
    OnPreAppear();
    SetBlocksRaycasts(true);
    for (const Ref<IWindow>& child : windows)
        if (IWindow* window = child.Get()) window->Appear(delay, duration);
    co_await Wait::NextFrame();
    co_await AppearProgress();
    auto childrenAppearing = Wait::While([this] { return AnyChild(&IWindow::IsAppearing); });
    co_await childrenAppearing;
    // Set again because a Disappear running beside this routine may have switched it off during
    // the waits.
    SetBlocksRaycasts(true);
    isVisible = true;
    // Cleared before the hook, so an Appear called from OnAppearingComplete is not refused.
    isAppearing = false;
    OnAppearingComplete();
}

Routine BaseWindow::DisappearRoutine(std::optional<float> delay, std::optional<float> duration, bool disActivate) {
    isDisappearing = true;
    OnPreDisappear();
    // Children are never deactivated by their parent.
    for (const Ref<IWindow>& child : windows)
        if (IWindow* window = child.Get()) window->Disappear(delay, duration, false);
    SetBlocksRaycasts(false);
    co_await Wait::NextFrame();
    co_await DisappearProgress();
    auto childrenDisappearing = Wait::While([this] { return AnyChild(&IWindow::IsDisappearing); });
    co_await childrenDisappearing;
    isDisappearing = false;
    isVisible = false;
    OnDisappearingComplete();
    SetBlocksRaycasts(false);
    // Deactivation comes last, since it ends the routines on this object, this one included.
    if (disActivate) SetActive(false);
}

Routine BaseWindow::AppearProgress() { co_await Wait::NextFrame(); }

Routine BaseWindow::DisappearProgress() { co_await Wait::NextFrame(); }

bool BaseWindow::AnyChild(bool (IWindow::*flag)() const) const {
    return std::any_of(windows.begin(), windows.end(), [flag](const Ref<IWindow>& child) {
        const IWindow* window = child.Get();
        // A child that no longer exists counts as finished, so the parent's wait cannot hang on
        // it; with no children the wait has nothing to hold it.
        return window != nullptr && (window->*flag)();
    });
}

void BaseWindow::OnFirstFrame() {
    if (auto* windowSystem = Systems::Orca::GetSystem<WindowSystem>()) windowSystem->Add(this);
}

void BaseWindow::OnDisabled() {
    // Deactivation ended the routines: nothing is appearing or disappearing any more.
    isAppearing = false;
    // isVisible is not touched: a window deactivated halfway through keeps the value it had.
    isDisappearing = false;
}

void BaseWindow::OnDestroyed() {
    if (!Systems::Orca::HasInstance()) return;
    if (auto* windowSystem = Systems::Orca::GetSystem<WindowSystem>()) windowSystem->Remove(this);
}

}  // namespace OrcaWorks::UI
