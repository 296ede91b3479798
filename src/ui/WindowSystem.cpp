/*
 * Keeps a registry of references to windows and builds new windows from templates. Set-up refills
 * the registry from the loaded scenes; after that windows are added and removed one by one, and
 * look-ups by type read it from the end. Creation finds a template by class name, copies it and
 * prepares the copy's canvas; a copy of the wrong type is logged and destroyed. A new window isn't
 * registered here but by itself when it starts.
 */
#include "ui/WindowSystem.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/CameraSystem.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::UI {

using namespace Platform;

void WindowSystem::Initialize() {
    BaseSystem<WindowSystem>::Initialize();
    windows.clear();
    for (BaseWindow* window : Engine::Current().Scenes().FindComponents<BaseWindow>()) windows.emplace_back(window);
}

void WindowSystem::Add(IWindow* panel) {
    if (panel == nullptr) return;
    // Destroyed windows read as empty; dropping them keeps the registry to windows that exist.
    std::erase_if(windows, [](const Ref<IWindow>& window) { return !window; });
    if (std::any_of(windows.begin(), windows.end(), [panel](const auto& window) { return window == panel; })) return;
    windows.emplace_back(panel);
}

void WindowSystem::Remove(IWindow* panel) {
    if (panel == nullptr) return;
    auto it = std::find_if(windows.begin(), windows.end(), [panel](const auto& window) { return window == panel; });
    if (it != windows.end()) windows.erase(it);
}

const WindowTemplate* WindowSystem::FindTemplateFor(const std::string& windowType) const {
    auto it = std::find_if(windowTemplates.begin(), windowTemplates.end(),
                           [&windowType](const WindowTemplate& t) { return t.windowType == windowType; });
    // The pointer leads into the template list, so it holds only until SetWindowTemplates replaces
    // the list.
    return it == windowTemplates.end() ? nullptr : &*it;
}

IWindow* WindowSystem::CreateFrom(const WindowTemplate* source, const std::string& typeName) {
    if (source == nullptr || !source->objectTemplate) {
        Log::Error(
            Log::Format("{0} window template can't be found in the window template list! Please add it to "
                        "the WindowSystem's template list.",
                        typeName));
        return nullptr;
    }
    GameObject* copy = Instantiate(source->objectTemplate);
    if (copy == nullptr) return nullptr;
    copy->DontDestroyOnLoad();
    auto* window = copy->GetComponent<BaseWindow>();
    if (window == nullptr) {
        Log::Error(Log::Format("The window template {0} makes no window.", source->objectTemplate.GetName()));
        // Destroyed at once, so that a copy without a window isn't left behind, which
        // DontDestroyOnLoad would keep through scene loads.
        copy->DestroyImmediate();
        return nullptr;
    }
    if (RectTransform* rect = window->Rectangle()) rect->GetTransform().SetAsLastSibling();
    Platform::Canvas* canvas = window->WindowCanvas();
    if (canvas != nullptr && window->CameraRenderMode() == CanvasRenderMode::ScreenSpaceCamera) {
        canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        // Without a camera system the canvas keeps the world camera it has; mode and distance are
        // still set.
        if (auto* cameras = Systems::Orca::GetSystem<Systems::CameraSystem>())
            canvas->SetWorldCamera(cameras->UICamera());
        canvas->SetPlaneDistance(static_cast<float>(PLANE_DISTANCE));
    }
    return window;
}

void WindowSystem::RefuseCopy(IWindow& made, const std::string& typeName) {
    // The cast can't fail here: Create passes on what CreateFrom returned, which is a BaseWindow.
    auto& window = dynamic_cast<BaseWindow&>(made);
    // The type name is read before the object is destroyed, because the window goes with it.
    Log::Error(Log::Format("The window template for {0} makes a {1}.", typeName, window.GetTypeName()));
    window.GetGameObject().DestroyImmediate();
}

}  // namespace OrcaWorks::UI
