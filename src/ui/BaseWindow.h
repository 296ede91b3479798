// Base of every window: the fixed appear and disappear sequences, which subclasses shape through hooks.
#pragma once

#include <optional>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "ui/IWindow.h"

namespace OrcaWorks::UI {

// Appearing: flag, OnPreAppear, input blocking on, children asked to appear; one frame; AppearProgress; wait for
// the children; then visible and OnAppearingComplete. Disappearing mirrors it with input blocking off. Both run
// as routines on the window's object. An appear ends a disappear still running (its children's too, as they are
// asked to appear); a disappear asked for during an appear runs beside it, and the one that ends last decides
// IsVisible. Deactivating the object ends them; the in-flight flags are then cleared, since a routine that no
// longer runs would otherwise keep the window "appearing" and refuse every later Appear.
class BaseWindow : public Platform::Component, public IWindow {
public:
    Platform::CanvasRenderMode CameraRenderMode() const override { return cameraRenderMode; }
    bool IsInitialized() const override { return isInitialized; }
    bool IsVisible() const override { return isVisible; }
    bool IsAppearing() const override { return isAppearing; }
    bool IsDisappearing() const override { return isDisappearing; }
    Platform::CanvasGroup* FadeGroup() const override { return canvasGroup.Get(); }
    Platform::Canvas* WindowCanvas() const override { return canvas.Get(); }
    Platform::RectTransform* Rectangle() const override { return rectTransform.Get(); }
    const std::vector<Platform::Ref<IWindow>>& Windows() const override { return windows; }

    void SetActive(bool isActive) override { GetGameObject().SetActive(isActive); }
    void SetInteractible(bool isInteractible) override;
    void SetBlocksRaycasts(bool blocksRaycasts);
    // Switches the full-screen input blocker inside the window, when the template names one.
    void SetActiveBlocker(bool activate);

    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration, bool disActivate) override;

    // The one-time set-up; runs at creation and at the start of every Appear and Disappear, once only.
    void ForceInitialize();

    // Template settings.
    bool IsActiveAtStart() const { return isActiveAtStart; }
    void SetActiveAtStart(bool value) { isActiveAtStart = value; }
    void SetCameraRenderMode(Platform::CanvasRenderMode mode) { cameraRenderMode = mode; }
    Platform::GameObject* BlockerObject() const { return blockerObject.Get(); }
    void SetBlockerObject(Platform::GameObject* blocker) { blockerObject = blocker; }

protected:
    // Subclasses extend the set-up; the base runs ForceInitialize, so call it first.
    virtual void Initialize() { ForceInitialize(); }
    virtual void OnPreAppear() {}
    // The window's own showing animation; the base waits one frame.
    virtual Platform::Routine AppearProgress();
    virtual void OnAppearingComplete() { SetActiveBlocker(false); }
    virtual void OnPreDisappear() {}
    // The window's own hiding animation; the base waits one frame.
    virtual Platform::Routine DisappearProgress();
    virtual void OnDisappearingComplete() {}

    void OnCreated() override { ForceInitialize(); }
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Platform::Routine AppearRoutine(std::optional<float> delay, std::optional<float> duration);
    Platform::Routine DisappearRoutine(std::optional<float> delay, std::optional<float> duration, bool disActivate);
    bool AnyChild(bool (IWindow::*flag)() const) const;

    bool isActiveAtStart = true;
    Platform::CanvasRenderMode cameraRenderMode = Platform::CanvasRenderMode::ScreenSpaceOverlay;
    Platform::Ref<Platform::GameObject> blockerObject;
    bool isInitialized = false;
    bool isVisible = false;
    bool isAppearing = false;
    bool isDisappearing = false;
    Platform::RoutineHandle disappearRoutine;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::RectTransform> rectTransform;
    std::vector<Platform::Ref<IWindow>> windows;
};

}  // namespace OrcaWorks::UI
