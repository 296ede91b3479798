// Restarts the running level, once per time its object is enabled, and not at all once the level's result is
// decided: the won or failed screen follows that decision, and a reload under it would leave the level on the
// board and the level numbers the result moves apart. Once the level can no longer be won it stands out: its
// picture pulses between its own colour and a warm highlight until the button is disabled (the level left).
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::LevelElements {
class BombExplodeTriggerEvent;
}
namespace OrcaWorks::TrailKnot::Slots {
class CustomGameEndEvent;
}

namespace OrcaWorks::TrailKnot::UIs {

class NoWayToWinEvent;

class RestartButton : public Platform::Component {
public:
    // Click handler: configures and loads the level while the button may still restart.
    void _RestartLevel();
    bool CanRestart() const { return canRestart; }
    bool IsHighlighted() const { return highlighted; }

    static constexpr float HIGHLIGHT_PULSE_TIME = 0.35f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The slots found the level won or lost, or a bomb went off: the result is coming.
    void OnResultDecided(const Slots::CustomGameEndEvent& e);
    void OnBombExploded(const LevelElements::BombExplodeTriggerEvent& e);
    void OnNoWayToWin(const NoWayToWinEvent& e);
    void EndHighlight();

    bool canRestart = true;
    bool highlighted = false;
    Platform::Color ownColor = Platform::Color::White();
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
