// The play and restart buttons: both configure and load the level the level system points at, once.
#include <utility>

#include "elements/BombExplodeTriggerEvent.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "slots/CustomGameEndEvent.h"
#include "ui/NoWayToWinEvent.h"
#include "ui/PlayButton.h"
#include "ui/RestartButton.h"

namespace OrcaWorks::TrailKnot::UIs {

namespace {
// Clears `armed` and loads the level when it was set.
void LoadOnce(bool& armed) {
    if (!armed) return;
    // Cleared before the load starts, so a second click, even one arriving during the call, does
    // nothing. It stays cleared when there is no level system; only enabling the button again arms
    // it.
    armed = false;
    if (auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>()) levels->ConfigureAndLoadLevel();
}
}  // namespace

void PlayButton::_StartFirstLevel() { LoadOnce(canEnter); }

void RestartButton::_RestartLevel() { LoadOnce(canRestart); }

void RestartButton::OnEnabled() {
    canRestart = true;
    subscriptions.Add(this, &RestartButton::OnResultDecided);
    subscriptions.Add(this, &RestartButton::OnBombExploded);
    subscriptions.Add(this, &RestartButton::OnNoWayToWin);
}

void RestartButton::OnDisabled() {
    canRestart = false;
    subscriptions.Clear();
    EndHighlight();
}

// From here on the level's outcome is settled, so a click must no longer load it again; the same
// holds after a bomb's explosion below.
void RestartButton::OnResultDecided(const Slots::CustomGameEndEvent& /*e*/) { canRestart = false; }

void RestartButton::OnBombExploded(const LevelElements::BombExplodeTriggerEvent& /*e*/) { canRestart = false; }

void RestartButton::OnNoWayToWin(const NoWayToWinEvent& /*e*/) {
    Platform::Graphic* picture = GetGameObject().GetComponent<Platform::Graphic>();
    // A repeated event must not get past this: the picture would be in mid-pulse, and its tint
    // would be stored as the button's own colour.
    if (picture == nullptr || highlighted) return;
    highlighted = true;
    ownColor = picture->GetColor();
    Platform::Ref<Platform::Graphic> target(picture);
    // The tween loops without end, so it carries this button as its id for EndHighlight to kill it
    // by. It holds the picture by reference and checks it on each access, since the picture may be
    // gone before the tween is.
    Platform::Tweens::To([target, from = ownColor] { return target ? target->GetColor() : from; },
                         [target](Platform::Color color) {
                             if (target) target->SetColor(color);
                         },
                         Platform::Color(1.0f, 0.78f, 0.2f, 1.0f), HIGHLIGHT_PULSE_TIME)
        .SetEase(Platform::Ease::InOutSine)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetId(this);
}

void RestartButton::EndHighlight() {
    // Without a highlight ownColor holds nothing worth restoring, so the picture is left alone.
    // The tween is killed before the colour is put back, or its next step would tint the picture
    // again.
    if (!std::exchange(highlighted, false)) return;
    Platform::TweenManager::Current().Kill(this);
    if (Platform::Graphic* picture = GetGameObject().GetComponent<Platform::Graphic>()) picture->SetColor(ownColor);
}

}  // namespace OrcaWorks::TrailKnot::UIs
