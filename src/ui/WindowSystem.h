// Knows every live window, finds one by its type, and makes one from its template when none exists.
#pragma once

#include <vector>

#include "framework/BaseSystem.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"
#include "ui/IWindow.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::UI {

class WindowSystem : public Systems::BaseSystem<WindowSystem> {
public:
    // Distance from the user-interface camera of the canvases made in camera mode.
    static constexpr int PLANE_DISTANCE = 100;

    // Base set-up, then the registry becomes every window present in the loaded scenes (active objects only).
    void Initialize() override;

    // Live windows in order of registration; a window registers itself when it first starts.
    const std::vector<Platform::Ref<IWindow>>& Windows() const { return windows; }
    // Appends `panel` unless it is already registered.
    void Add(IWindow* panel);
    // Removes `panel` if it is registered.
    void Remove(IWindow* panel);

    const std::vector<WindowTemplate>& WindowTemplates() const { return windowTemplates; }
    // The first template of the list that makes the window of that short class name, or none.
    const WindowTemplate* FindTemplateFor(const std::string& windowType) const;
    void SetWindowTemplates(std::vector<WindowTemplate> templates) { windowTemplates = std::move(templates); }

    // The most recently registered window of type T, or none.
    template <typename T>
    T* Get() const {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (T* window = dynamic_cast<T*>(it->Get())) return window;
        return nullptr;
    }

    // A new window of type T made from `source`, or from the first template of the list that makes a T. It
    // registers itself when it first starts (next frame); until then Get does not find it. Windows outlive scene
    // loads: the screens and the curtain are made once and then only shown and hidden.
    template <typename T>
    T* Create(const WindowTemplate* source = nullptr) {
        const std::string typeName = Platform::FullTypeName<T>();
        IWindow* made =
            CreateFrom(source != nullptr ? source : FindTemplateFor(Platform::ShortTypeName<T>()), typeName);
        if (made == nullptr) return nullptr;
        if (T* window = dynamic_cast<T*>(made)) return window;
        RefuseCopy(*made, typeName);
        return nullptr;
    }

    // Get<T>(), or Create<T>(source) when no window of type T is registered.
    template <typename T>
    T* ForceGet(const WindowTemplate* source = nullptr) {
        if (T* window = Get<T>()) return window;
        return Create<T>(source);
    }

    // Appear on the registered window of type T; never creates one.
    template <typename T>
    void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        if (T* window = Get<T>()) window->Appear(delay, duration);
    }
    template <typename T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        if (T* window = Get<T>()) window->Disappear(delay, duration, false);
    }
    template <typename T>
    bool IsVisible() const {
        const T* window = Get<T>();
        return window != nullptr && window->IsVisible();
    }

private:
    // The copy's window, or none (with an error logged) when there is no template or it makes no window.
    IWindow* CreateFrom(const WindowTemplate* source, const std::string& typeName);
    // A copy whose window is not of the requested type: a configuration error; the copy goes.
    void RefuseCopy(IWindow& made, const std::string& typeName);

    std::vector<WindowTemplate> windowTemplates;
    std::vector<Platform::Ref<IWindow>> windows;
};

}  // namespace OrcaWorks::UI
