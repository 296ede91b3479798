// Finds or spawns the hand tutorials, as pooled copies in the main canvas's safe area.
#pragma once

#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"
#include "platform/ui/RectTransform.h"
#include "services/BaseHandTutorial.h"
#include "services/IHandTutorial.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::Systems {

class TutorialSystem : public BaseSystem<TutorialSystem> {
public:
    // The tutorials already registered as windows, then the base set-up.
    void Initialize() override;

    const std::vector<UI::WindowTemplate>& HandTutorialTemplates() const { return handTutorialTemplates; }
    void SetHandTutorialTemplates(std::vector<UI::WindowTemplate> templates) {
        handTutorialTemplates = std::move(templates);
    }
    const std::vector<Platform::Ref<IHandTutorial>>& HandTutorials() const { return _handTutorials; }

    // The visible tutorial of type T, else a copy spawned from the pool (usually the one used before) and set up;
    // showing it is the caller's business. Without a template the error is logged and the last known copy
    // (visible or not, possibly none) is returned.
    template <typename T>
    T* ForceGet(const UI::WindowTemplate* source = nullptr) {
        T* known = Last<T>();
        if (known != nullptr && known->IsVisible()) return known;
        if (source == nullptr) source = FindTemplateFor(Platform::ShortTypeName<T>());
        if (source == nullptr || !source->objectTemplate) {
            ReportMissing(Platform::FullTypeName<T>());
            return known;
        }
        BaseHandTutorial* spawned = Spawn(*source);
        if (spawned == nullptr) return known;
        return dynamic_cast<T*>(spawned);
    }

    // The tap hand over the board, as the ready state asks for it: ForceGet, then Show.
    static void ShowTapHandTutorial();

    // ForceGet<T>(), then starts hiding it.
    template <typename T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        if (T* tutorial = ForceGet<T>()) tutorial->Disappear(delay, duration, false);
    }

private:
    template <typename T>
    T* Last() const {
        for (auto it = _handTutorials.rbegin(); it != _handTutorials.rend(); ++it)
            if (T* tutorial = dynamic_cast<T*>(it->Get())) return tutorial;
        return nullptr;
    }
    const UI::WindowTemplate* FindTemplateFor(const std::string& tutorialType) const;
    static void ReportMissing(const std::string& typeName);
    BaseHandTutorial* Spawn(const UI::WindowTemplate& source);
    // The main canvas's safe area, looked up when the first tutorial is spawned: the system may be made in the
    // same frame as the canvas, which registers only when it starts.
    Platform::RectTransform* safeAreaRect();

    std::vector<UI::WindowTemplate> handTutorialTemplates;
    Platform::Ref<Platform::RectTransform> _safeAreaRect;
    std::vector<Platform::Ref<IHandTutorial>> _handTutorials;
};

}  // namespace OrcaWorks::Systems
