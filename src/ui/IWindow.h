// What every window offers its callers: showing and hiding it, together with the windows nested below it.
#pragma once

#include <optional>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/ui/Canvas.h"

namespace OrcaWorks::Platform {
class CanvasGroup;
class RectTransform;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::UI {

class IWindow {
public:
    virtual ~IWindow() = default;

    // How the window's canvas wants to be drawn when the window system creates it.
    virtual Platform::CanvasRenderMode CameraRenderMode() const = 0;
    virtual bool IsInitialized() const = 0;
    // The last appear sequence finished and no disappear sequence has finished since.
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual Platform::CanvasGroup* FadeGroup() const = 0;
    virtual Platform::Canvas* WindowCanvas() const = 0;
    virtual Platform::RectTransform* Rectangle() const = 0;
    // The windows nested below this one, at any depth.
    virtual const std::vector<Platform::Ref<IWindow>>& Windows() const = 0;

    virtual void SetActive(bool isActive) = 0;
    virtual void SetInteractible(bool isInteractible) = 0;
    // Starts showing the window. `delay` and `duration` are handed on to child windows unchanged.
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    // Starts hiding the window; with `disactivate` its object is deactivated once hidden.
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration, bool disactivate) = 0;
};

}  // namespace OrcaWorks::UI
