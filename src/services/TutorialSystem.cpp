/*
 * Keeps a list of the hand tutorials and makes new ones from templates. Initialize fills the list
 * from the windows the window system already has; Spawn takes a copy from the pool, places it
 * under the safe area if there is one, initializes it and adds it to the same list.
 * FindTemplateFor looks a template up by type name, and ReportMissing logs the error for a type
 * that has none.
 */
#include "services/TutorialSystem.h"

#include <algorithm>

#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "services/TapHandTutorial.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {

using namespace Platform;

void TutorialSystem::Initialize() {
    if (auto* windows = Orca::GetSystem<UI::WindowSystem>()) {
        // Emptied first, so a second Initialize does not list the same windows twice.
        _handTutorials.clear();
        // The cast goes across from IWindow to IHandTutorial and gives null for other windows,
        // which are thus left out.
        for (const Ref<UI::IWindow>& window : windows->Windows())
            if (auto* tutorial = dynamic_cast<IHandTutorial*>(window.Get())) _handTutorials.emplace_back(tutorial);
    }
    BaseSystem::Initialize();
}

void TutorialSystem::ShowTapHandTutorial() {
    auto* tutorials = Orca::GetSystem<TutorialSystem>();
    if (TapHandTutorial* hand = tutorials != nullptr ? tutorials->ForceGet<TapHandTutorial>() : nullptr)
        hand->Appear(std::nullopt, std::nullopt);
}

const UI::WindowTemplate* TutorialSystem::FindTemplateFor(const std::string& tutorialType) const {
    // The first template of that type wins. The result points into the list itself, so it must not
    // be kept past a change to the list.
    const auto it = std::find_if(handTutorialTemplates.begin(), handTutorialTemplates.end(),
                                 [&tutorialType](const UI::WindowTemplate& t) { return t.windowType == tutorialType; });
    return it == handTutorialTemplates.end() ? nullptr : &*it;
}

void TutorialSystem::ReportMissing(const std::string& typeName) {
    Log::Error(
        Log::Format("{0} tutorial template can't be found in the hand tutorial template list! Please add it to "
                    "the TutorialSystem's template list.",
                    typeName));
}

RectTransform* TutorialSystem::safeAreaRect() {
    // The rectangle is looked up on first use and then remembered. If a step finds nothing, the
    // Ref stays empty and the next call tries again.
    if (!_safeAreaRect)
        if (auto* windows = Orca::GetSystem<UI::WindowSystem>())
            if (UI::StaticMainCanvas* canvas = windows->ForceGet<UI::StaticMainCanvas>())
                _safeAreaRect = canvas->SafeAreaRect();
    return _safeAreaRect.Get();
}

BaseHandTutorial* TutorialSystem::Spawn(const UI::WindowTemplate& source) {
    RectTransform* parent = safeAreaRect();
    GameObject* copy = PoolManager::Current().Spawn(source.objectTemplate,
                                                    parent != nullptr ? &parent->GetTransform() : nullptr, false);
    if (copy == nullptr) return nullptr;
    auto* tutorial = copy->GetComponent<BaseHandTutorial>();
    if (tutorial == nullptr) {
        Log::Error(Log::Format("The tutorial template {0} makes no hand tutorial.", source.objectTemplate.GetName()));
        // The copy goes back to the pool, as the caller gets only null and could not return it.
        PoolManager::Current().Despawn(copy);
        return nullptr;
    }
    tutorial->ForceInitialize();
    copy->GetTransform().SetAsLastSibling();
    // The pool can hand out a copy that was spawned and listed before, so it is added only if the
    // list does not hold it yet.
    const bool known = std::any_of(_handTutorials.begin(), _handTutorials.end(),
                                   [tutorial](const Ref<IHandTutorial>& t) { return t == tutorial; });
    if (!known) _handTutorials.emplace_back(tutorial);
    return tutorial;
}

}  // namespace OrcaWorks::Systems
