/*
 * Fills the bar in timed steps, held back by a limit that events raise, until the scene-loaded
 * event replaces the stepping with a full bar and a delayed removal. The percentage ChangeValue
 * stores is also what the stepping loop compares with the limit.
 */
#include "ui/GameOpenLoading.h"

#include <cmath>
#include <string>

#include "flow/GameSceneLoadedEvent.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "publishing/SetGameOpenLoadingPercentageEvent.h"

namespace OrcaWorks::UI {

void GameOpenLoading::ChangeValue(float value) {
    if (Platform::ProgressBar* bar = slider.Get()) bar->SetValue(value);
    currentPercentage = static_cast<int>(std::nearbyint(value * 100.0f));  // ties to even in the default mode
    if (Platform::Text* text = percentageText.Get()) text->SetText(std::to_string(currentPercentage) + "%");
}

void GameOpenLoading::OnEnabled() {
    ChangeValue(0.0f);
    StartRoutine(Progress());
    subscriptions.Add(this, &GameOpenLoading::OnGameSceneLoaded);
    subscriptions.Add(this, &GameOpenLoading::OnLimit);
}

void GameOpenLoading::OnDisabled() { subscriptions.Clear(); }

Platform::Routine GameOpenLoading::Progress() {
    float t = 0.0f;
    for (;;) {
        // The check comes before the step, and t stands still while the bar is held, so a raised
        // limit resumes without a jump. The initial limit of 20 gives 0, 5, 10, 15, 20; a limit of
        // 22 would let 25 through.
        if (currentPercentage < currentPercentageLimit) {
            ChangeValue(t / FILL_DURATION);
            t += STEP_SECONDS;
        }
        co_await Platform::Wait::RealSeconds(STEP_SECONDS);
    }
}

void GameOpenLoading::OnLimit(const SetGameOpenLoadingPercentageEvent& e) { currentPercentageLimit = e.Percentage(); }

void GameOpenLoading::OnGameSceneLoaded(const Systems::GameSceneLoadedEvent&) {
    StopAllRoutines();
    ChangeValue(1.0f);
    StartRoutine(Finish());
}

Platform::Routine GameOpenLoading::Finish() {
    co_await Platform::Wait::Seconds(REMOVE_DELAY);
    GetGameObject().Destroy();
}

}  // namespace OrcaWorks::UI
