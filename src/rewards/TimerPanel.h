// The level countdown on the HUD: shows the time left, counts it down while playing, pulses red near the end and
// fails the level when time runs out.
#pragma once

#include <string>
#include <utility>

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace OrcaWorks::Systems {
class GamePlayingEndEvent;
class GamePlayingEvent;
class GameStateSystem;
class LevelLoadedEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot::LevelElements {
class BombExplodeTriggerEvent;
}

namespace OrcaWorks::TrailKnot::Slots {
class CustomGameEndEvent;
}

namespace OrcaWorks::TrailKnot::UIs {

// A level load shows its full limit; entering the playing state starts the countdown from what is left, and every
// way of leaving it (pause, level end, a bomb, the slots deciding the level) stops it and clears the warning. The
// countdown ticks once per second of game time; a stopped countdown forgets the part of a second it had waited.
// When it reaches zero it waits one frame, so that a level decided in that frame is not failed as well.
class TimerPanel : public Platform::Component {
public:
    static constexpr float WARNING_TIME = 3.0f;   // seconds left from which the label pulses
    static constexpr float TICKING_TIME = 10.0f;  // seconds left from which each second ticks
    static constexpr float WARNING_SCALE = 1.2f;
    static constexpr float WARNING_PULSE_DURATION = 0.2f;

    explicit TimerPanel(Platform::Ref<Platform::Text> levelText = {}) : levelText(std::move(levelText)) {}

    float RemainingTime() const { return remainingTime; }

    // Shows `time` seconds as minutes and seconds, two digits each ("02:00"); hours are dropped and a time below
    // zero shows as "00:00".
    void SetText(float time);
    // Stops the countdown and the warning pulse and gives the label its normal size and colour.
    void ResetValues();

    // "mm:ss" of `time` seconds, as SetText shows it.
    static std::string FormatTime(float time);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLevelLoaded(const Systems::LevelLoadedEvent& e);
    void OnGamePlaying(const Systems::GamePlayingEvent& e);
    void OnGamePlayingEnd(const Systems::GamePlayingEndEvent& e);
    void OnBombExplodeTrigger(const LevelElements::BombExplodeTriggerEvent& e);
    void OnCustomGameEnd(const Slots::CustomGameEndEvent& e);

    Platform::Routine Countdown();
    void StartWarning();
    // The tick of the second just counted, sharper once the label pulses; none at zero.
    void PlayTick() const;
    Systems::GameStateSystem* gameStateSystem();

    Platform::Ref<Platform::Text> levelText;
    float remainingTime = 0.0f;
    // Whether the loaded level has a time limit; a level without one is never counted down.
    bool hasTimeLimit = false;
    Platform::Ref<Systems::GameStateSystem> _gameStateSystem;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
