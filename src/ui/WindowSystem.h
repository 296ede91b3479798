// Knows every live window and finds one by its type.
#pragma once

#include <vector>

#include "framework/BaseSystem.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"
#include "ui/IWindow.h"

namespace OrcaWorks::UI {

class WindowSystem : public Systems::BaseSystem<WindowSystem> {
public:
    // Base set-up, then the registry becomes every window present in the loaded scenes (active objects only).
    void Initialize() override;

    // Live windows in order of registration; a window registers itself when it first starts.
    const std::vector<Platform::Ref<IWindow>>& Windows() const { return windows; }
    // Appends `panel` unless it is already registered.
    void Add(IWindow* panel);
    // Removes `panel` if it is registered.
    void Remove(IWindow* panel);

    // The most recently registered window of type T, or none.
    template <typename T>
    T* Get() const {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (T* window = dynamic_cast<T*>(it->Get())) return window;
        return nullptr;
    }

    // A new window of type T made from its template. The template list is empty, so the missing template is
    // reported and none is returned.
    template <typename T>
    T* Create() {
        Platform::Log::Error(Platform::Log::Format(
            "{0} window template can't be found in the window template list! Please add it to the WindowSystem's "
            "template list.",
            Platform::FullTypeName<T>()));
        return nullptr;
    }

    // Get<T>(), or Create<T>() when no window of type T is registered.
    template <typename T>
    T* ForceGet() {
        if (T* window = Get<T>()) return window;
        return Create<T>();
    }

private:
    std::vector<Platform::Ref<IWindow>> windows;
};

}  // namespace OrcaWorks::UI
