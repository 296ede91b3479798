#include "ui/BasePopUp.h"

#include <utility>

#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/PopUpSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

RectTransform* BasePopUp::contentsRect() {
    if (!_contentsRect) {
        const Transform& own = GetTransform();
        if (own.ChildCount() > 0) _contentsRect = own.GetChild(0).GetGameObject().GetComponent<RectTransform>();
    }
    return _contentsRect.Get();
}

Graphic* BasePopUp::backgroundGraphic() {
    if (!_backGroundGraphic) _backGroundGraphic = GetGameObject().GetComponent<Graphic>();
    return _backGroundGraphic.Get();
}

Button* BasePopUp::backgroundButton() {
    if (!_backgroundButton) {
        Button* own = GetGameObject().GetComponent<Button>();
        _backgroundButton = own != nullptr ? own : GetGameObject().GetComponentInChildren<Button>(true);
    }
    return _backgroundButton.Get();
}

void BasePopUp::Initialize() {
    Button* button = backgroundButton();
    if (button == nullptr) return;
    // Called through the interface, so a pop-up's own closing is the one that runs.
    Ref<BasePopUp> self(this);
    button->OnClick().Add([self] {
        if (BasePopUp* popUp = self.Get()) popUp->OnBackgroundTap();
    });
}

void BasePopUp::OnBackgroundTap() { Disappear(std::nullopt, std::nullopt, false); }

void BasePopUp::Appear(std::optional<float> delay, std::optional<float> duration) {
    HoldPause();
    BaseWindow::Appear(delay, duration);
}

void BasePopUp::Disappear(std::optional<float> delay, std::optional<float> duration, bool disActivate) {
    ReleasePause();
    BaseWindow::Disappear(delay, duration, disActivate);
}

void BasePopUp::OnDestroyed() {
    ReleasePause();
    BaseWindow::OnDestroyed();
}

// The pop-ups never make the state machine: without one there is no play to pause.
void BasePopUp::HoldPause() {
    if (!Systems::Orca::IsRegistered<Systems::GameStateSystem>()) return;
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    if (states->IsGamePlaying()) {
        states->PauseGame();
        holdsPause = states->IsGamePaused();
    } else if (states->IsGamePaused()) {
        holdsPause = true;  // opened over another pop-up's pause: play waits for both to close
    }
}

void BasePopUp::ReleasePause() {
    // Nor when shutting down: a pop-up destroyed then must not make systems anew.
    if (!std::exchange(holdsPause, false) || !Systems::Orca::IsRegistered<Systems::GameStateSystem>()) return;
    if (Systems::Orca::IsRegistered<PopUpSystem>())
        for (IPopUp* other : Systems::Orca::GetSystem<PopUpSystem>()->popUps())
            if (auto* popUp = dynamic_cast<BasePopUp*>(other); popUp != nullptr && popUp->HoldsPause()) return;
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    if (states != nullptr && states->IsGamePaused()) states->ResumeGame();
}

void BasePopUp::OnDisappearingComplete() {
    BaseWindow::OnDisappearingComplete();
    if (destroyPending) return;
    destroyPending = true;
    // Gone at the end of this frame; the engine's deferred destruction needs no routine, which a hiding with
    // deactivation or a cancel-all of the shared routines would end first.
    GetGameObject().Destroy();
}

Routine BasePopUp::GrowContents(float seconds) {
    RectTransform* contents = contentsRect();
    if (contents == nullptr) co_return;
    Tween open = Tweens::Scale(contents->GetTransform(), 1.0f, seconds);
    open.SetEase(Ease::OutBack);
    auto opening = Wait::While([open] { return open.IsActive(); });
    co_await opening;
}

}  // namespace OrcaWorks::UI
