/*
 * Runs the level's clock from events. Loading a level stores its limit, the playing state starts a
 * routine that takes off one second at a time, and the end events stop that routine through
 * ResetValues. The remaining time lives in a field outside the routine and is changed by a level
 * load and by the countdown alone, so a stopped countdown can be started again from where it was.
 * The label doubles as the identity of its warning tween, which is how the pulse is found and
 * ended.
 */
#include "rewards/TimerPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "audio/GameSoundNames.h"
#include "audio/SoundSystem.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GamePlayingEndEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "slots/CustomGameEndEvent.h"

namespace OrcaWorks::TrailKnot::UIs {

std::string TimerPanel::FormatTime(float time) {
    // Whole milliseconds first, so that float noise such as 2.9999998 still reads as 3 seconds.
    const long long totalSeconds = std::llround(std::max(0.0, static_cast<double>(time)) * 1000.0) / 1000;
    // Room for five characters and the terminator, as both parts are taken modulo 60 and stay
    // within two digits. 3725 seconds are 62 minutes and 5 seconds and read "02:05".
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSeconds / 60 % 60),
                  static_cast<int>(totalSeconds % 60));
    return text;
}

void TimerPanel::SetText(float time) {
    if (Platform::Text* label = levelText.Get()) label->SetText(FormatTime(time));
}

void TimerPanel::ResetValues() {
    Platform::TweenManager& tweens = Platform::TweenManager::Current();
    tweens.Kill(this);
    // Comes before the label check, so the countdown stops even when there is no label.
    StopAllRoutines();
    Platform::Text* label = levelText.Get();
    if (label == nullptr) return;
    tweens.Kill(label);
    // A killed pulse can leave the label at some size between normal and WARNING_SCALE, so scale
    // and colour are put back by hand.
    label->GetTransform().SetLocalScale(Platform::Vector3::One());
    label->SetColor(Platform::Color::White());
}

void TimerPanel::OnEnabled() {
    subscriptions.Add(this, &TimerPanel::OnLevelLoaded);
    subscriptions.Add(this, &TimerPanel::OnGamePlaying);
    subscriptions.Add(this, &TimerPanel::OnGamePlayingEnd);
    subscriptions.Add(this, &TimerPanel::OnBombExplodeTrigger);
    subscriptions.Add(this, &TimerPanel::OnCustomGameEnd);
}

void TimerPanel::OnDisabled() {
    subscriptions.Clear();
    // A disabled panel no longer hears the end of play, so a countdown left running could fail a later level.
    ResetValues();
}

void TimerPanel::OnLevelLoaded(const Systems::LevelLoadedEvent& e) {
    // Runs before the level is examined, so an old countdown ends even if the new level has no
    // limit.
    ResetValues();
    // Gives null both for an event without level data and for data of another type.
    const auto level = std::dynamic_pointer_cast<const Systems::LevelData>(e.LevelData());
    hasTimeLimit = level != nullptr;
    if (!hasTimeLimit) {
        Platform::Log::Warning("The loaded level has no time limit; the timer panel does not count it down.");
        return;
    }
    remainingTime = level->timer;
    SetText(remainingTime);
}

void TimerPanel::OnGamePlaying(const Systems::GamePlayingEvent& /*e*/) {
    if (!hasTimeLimit) return;
    StopAllRoutines();  // one countdown at a time
    StartRoutine(Countdown());
}

void TimerPanel::OnGamePlayingEnd(const Systems::GamePlayingEndEvent& /*e*/) { ResetValues(); }

void TimerPanel::OnBombExplodeTrigger(const LevelElements::BombExplodeTriggerEvent& /*e*/) { ResetValues(); }

void TimerPanel::OnCustomGameEnd(const Slots::CustomGameEndEvent& /*e*/) { ResetValues(); }

void TimerPanel::PlayTick() const {
    // Whole seconds are compared as the label shows them, so float noise cannot add or drop a tick.
    const float shown = std::round(remainingTime);
    // With a limit of 12 the first tick comes after two seconds, at 10; the urgent one sounds at
    // 3, 2 and 1, and zero is silent.
    if (shown <= 0.0f || shown > TICKING_TIME) return;
    Systems::SoundSystem::PlayUIByName(shown <= WARNING_TIME ? Systems::GameSoundNames::COUNTDOWN_TICK_URGENT
                                                             : Systems::GameSoundNames::COUNTDOWN_TICK);
}

Platform::Routine TimerPanel::Countdown() {
    SetText(remainingTime);
    // The time is tested only after whole steps: a limit of 2.5 goes to 1.5, 0.5 and -0.5 and runs
    // out after three seconds. A limit of zero skips the loop and goes straight to the last
    // frame's wait.
    while (remainingTime > 0.0f) {
        co_await Platform::Wait::Seconds(1.0);
        remainingTime -= 1.0f;
        SetText(remainingTime);
        if (remainingTime <= WARNING_TIME) StartWarning();
        PlayTick();
    }
    co_await Platform::Wait::NextFrame();
    Systems::GameStateSystem* states = gameStateSystem();
    if (states != nullptr && states->IsGamePlaying()) states->FailGame();
}

void TimerPanel::StartWarning() {
    Platform::Text* label = levelText.Get();
    // Countdown calls this every second once the warning time is reached. The running pulse
    // carries the label as its id, so later calls return here instead of stacking another one; it
    // loops without end until ResetValues kills it.
    if (label == nullptr || Platform::TweenManager::Current().IsTweening(label)) return;
    label->SetColor(Platform::Color::Red());
    Platform::Tweens::Scale(label->GetTransform(), WARNING_SCALE, WARNING_PULSE_DURATION)
        .SetEase(Platform::Ease::InOutSine)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetId(label);
}

Systems::GameStateSystem* TimerPanel::gameStateSystem() {
    if (!_gameStateSystem) _gameStateSystem = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    return _gameStateSystem.Get();
}

}  // namespace OrcaWorks::TrailKnot::UIs
