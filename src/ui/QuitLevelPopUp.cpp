#include "ui/QuitLevelPopUp.h"

#include "flow/GamePlayingEndEvent.h"
#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "ui/PopUpSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

namespace {
constexpr float OPEN_TIME = 0.3f;
}

void QuitLevelPopUp::_Quit() {
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    Disappear(std::nullopt, std::nullopt, false);
    if (states != nullptr && states->IsGamePlaying()) states->FailGame();
}

void QuitLevelPopUp::_Stay() { Disappear(std::nullopt, std::nullopt, false); }

void QuitLevelPopUp::OnEnabled() {
    BasePopUp::OnEnabled();
    subscriptions.Add(this, &QuitLevelPopUp::OnGamePlayingEnd);
}

void QuitLevelPopUp::OnDisabled() {
    BasePopUp::OnDisabled();
    subscriptions.Clear();
}

void QuitLevelPopUp::OnPreAppear() {
    if (RectTransform* contents = contentsRect()) contents->GetTransform().SetLocalScale(Vector3::Zero());
}

Routine QuitLevelPopUp::AppearProgress() { return GrowContents(OPEN_TIME); }

void QuitLevelPopUp::OnGamePlayingEnd(const Systems::GamePlayingEndEvent& /*e*/) {
    Disappear(std::nullopt, std::nullopt, false);
}

void QuitLevelButton::_OpenQuitPopUp() {
    if (auto* popUps = Systems::Orca::GetSystem<PopUpSystem>()) popUps->Show<QuitLevelPopUp>();
}

}  // namespace OrcaWorks::UI
