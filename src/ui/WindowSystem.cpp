#include "ui/WindowSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace OrcaWorks::UI {

void WindowSystem::Initialize() {
    BaseSystem<WindowSystem>::Initialize();
    windows.clear();
    for (IWindow* window : Platform::Engine::Current().Scenes().FindComponents<IWindow>()) windows.emplace_back(window);
}

void WindowSystem::Add(IWindow* panel) {
    if (panel == nullptr) return;
    // Destroyed windows read as empty; dropping them keeps the registry to windows that exist.
    std::erase_if(windows, [](const Platform::Ref<IWindow>& window) { return !window; });
    if (std::any_of(windows.begin(), windows.end(), [panel](const auto& window) { return window == panel; })) return;
    windows.emplace_back(panel);
}

void WindowSystem::Remove(IWindow* panel) {
    if (panel == nullptr) return;
    auto it = std::find_if(windows.begin(), windows.end(), [panel](const auto& window) { return window == panel; });
    if (it != windows.end()) windows.erase(it);
}

}  // namespace OrcaWorks::UI
