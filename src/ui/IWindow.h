// What every window offers its callers: showing and hiding it, together with the windows nested below it.
#pragma once

#include <optional>

namespace OrcaWorks::UI {

class IWindow {
public:
    virtual ~IWindow() = default;

    // Starts showing the window. `delay` and `duration` are handed on to child windows unchanged.
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    // Starts hiding the window; with `disactivate` its object is deactivated once hidden.
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration, bool disactivate) = 0;
};

}  // namespace OrcaWorks::UI
