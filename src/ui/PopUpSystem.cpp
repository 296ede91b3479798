/*
 * Makes pop-ups from templates and finds them among the window system's registered windows. Create
 * picks a template by short type name, CreateFrom instantiates it under the safe area, and a copy
 * of the wrong type is destroyed again. Since lookups see registered windows only, a fresh pop-up
 * is not found until it has registered itself.
 */
#include "ui/PopUpSystem.h"

#include <algorithm>

#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

RectTransform* PopUpSystem::safeAreaRect() const {
    auto* windows = Systems::Orca::GetSystem<WindowSystem>();
    StaticMainCanvas* canvas = windows != nullptr ? windows->ForceGet<StaticMainCanvas>() : nullptr;
    return canvas != nullptr ? canvas->SafeAreaRect() : nullptr;
}

std::vector<IPopUp*> PopUpSystem::popUps() const {
    std::vector<IPopUp*> found;
    auto* windows = Systems::Orca::GetSystem<WindowSystem>();
    if (windows == nullptr) return found;
    // The cast crosses from one interface to the other and drops windows that are not pop-ups.
    for (const Ref<IWindow>& window : windows->Windows())
        if (auto* popUp = dynamic_cast<IPopUp*>(window.Get())) found.push_back(popUp);
    return found;
}

void PopUpSystem::HideAll(std::optional<float> delay, std::optional<float> duration) {
    // Walks a separate list, so a change to the window registry during Disappear cannot upset the
    // loop.
    for (IPopUp* popUp : popUps())
        if (auto* window = dynamic_cast<IWindow*>(popUp)) window->Disappear(delay, duration, false);
}

// Exact name match, first entry wins. The pointer refers into the template list and is valid until
// that list is replaced.
const WindowTemplate* PopUpSystem::FindTemplateFor(const std::string& popUpType) const {
    auto it = std::find_if(popupTemplates.begin(), popupTemplates.end(),
                           [&popUpType](const WindowTemplate& t) { return t.windowType == popUpType; });
    return it == popupTemplates.end() ? nullptr : &*it;
}

BasePopUp* PopUpSystem::CreateFrom(const WindowTemplate* source, const std::string& typeName) {
    if (source == nullptr || !source->objectTemplate) {
        Log::Error(
            Log::Format("{0} pop-up template can't be found in the pop-up template list! Please add it to the "
                        "PopUpSystem's template list.",
                        typeName));
        return nullptr;
    }
    // Without a safe area the copy is still made, with no parent.
    RectTransform* parent = safeAreaRect();
    GameObject* copy =
        Instantiate(source->objectTemplate, parent != nullptr ? &parent->GetTransform() : nullptr, false);
    if (copy == nullptr) return nullptr;
    auto* popUp = copy->GetComponent<BasePopUp>();
    if (popUp == nullptr) {
        Log::Error(Log::Format("The pop-up template {0} makes no pop-up.", source->objectTemplate.GetName()));
        // The copy already exists in the scene, so it must be destroyed before failing or it would
        // stay behind.
        copy->DestroyImmediate();
        return nullptr;
    }
    if (RectTransform* rect = popUp->Rectangle()) rect->GetTransform().SetAsLastSibling();
    return popUp;
}

// Destroys the copy, so `made` must not be used afterwards.
void PopUpSystem::RefuseCopy(BasePopUp& made, const std::string& typeName) {
    Log::Error(Log::Format("The pop-up template for {0} makes a {1}.", typeName, made.GetTypeName()));
    made.GetGameObject().DestroyImmediate();
}

}  // namespace OrcaWorks::UI
