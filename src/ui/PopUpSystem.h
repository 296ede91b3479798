// Finds, makes, shows and hides pop-ups. It keeps no registry of its own: the pop-ups are the windows registered
// with the window system that are pop-ups.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "platform/objects/TypeName.h"
#include "ui/BasePopUp.h"
#include "ui/IPopUp.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::Platform {
class RectTransform;
}

namespace OrcaWorks::UI {

class PopUpSystem : public Systems::BaseSystem<PopUpSystem> {
public:
    void SetPopupTemplates(std::vector<WindowTemplate> templates) { popupTemplates = std::move(templates); }
    const std::vector<WindowTemplate>& PopupTemplates() const { return popupTemplates; }

    // The main canvas's safe area, the parent of every pop-up (the canvas is made when there is none).
    Platform::RectTransform* safeAreaRect() const;
    // Every registered window that is a pop-up, in registration order; made afresh on each call.
    std::vector<IPopUp*> popUps() const;

    // The last registered pop-up of type T, or none.
    template <typename T>
    T* Get() const {
        const std::vector<IPopUp*> all = popUps();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (T* popUp = dynamic_cast<T*>(*it)) return popUp;
        return nullptr;
    }

    // A new pop-up of type T from `source` or from the first template that makes a T, placed last in the safe
    // area (drawn above the other pop-ups and hands). It registers itself when it first starts (next frame).
    template <typename T>
    T* Create(const WindowTemplate* source = nullptr) {
        BasePopUp* made = CreateFrom(source != nullptr ? source : FindTemplateFor(Platform::ShortTypeName<T>()),
                                     Platform::FullTypeName<T>());
        if (made == nullptr) return nullptr;
        if (T* popUp = dynamic_cast<T*>(made)) return popUp;
        RefuseCopy(*made, Platform::FullTypeName<T>());
        return nullptr;
    }

    template <typename T>
    T* ForceGet(const WindowTemplate* source = nullptr) {
        if (T* popUp = Get<T>()) return popUp;
        return Create<T>(source);
    }

    // Unlike the window system's Show, this makes the pop-up when there is none.
    template <typename T>
    void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        if (T* popUp = ForceGet<T>()) popUp->Appear(delay, duration);
    }
    template <typename T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        if (T* popUp = Get<T>()) popUp->Disappear(delay, duration, false);
    }
    template <typename T>
    bool IsVisible() const {
        const T* popUp = Get<T>();
        return popUp != nullptr && popUp->IsVisible();
    }
    // Every pop-up starts disappearing, and so ends destroyed.
    void HideAll(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt);

private:
    const WindowTemplate* FindTemplateFor(const std::string& popUpType) const;
    BasePopUp* CreateFrom(const WindowTemplate* source, const std::string& typeName);
    void RefuseCopy(BasePopUp& made, const std::string& typeName);

    std::vector<WindowTemplate> popupTemplates;
};

}  // namespace OrcaWorks::UI
