// The opening loading screen: a bar with its percentage that covers the application while it starts. It advances
// by itself up to a limit the start-up raises step by step, jumps to 100 % when the game scene has loaded, and
// then removes its object.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

namespace OrcaWorks::Systems {
class GameSceneLoadedEvent;
class SetGameOpenLoadingPercentageEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::UI {

using Systems::SetGameOpenLoadingPercentageEvent;

class GameOpenLoading : public Platform::Component {
public:
    static constexpr int INITIAL_PERCENTAGE_LIMIT = 20;
    static constexpr float STEP_SECONDS = 0.2f;   // real time between two steps of the bar
    static constexpr float FILL_DURATION = 4.0f;  // the bar's own pace: 5 points a step
    static constexpr float REMOVE_DELAY = 0.4f;   // game time the full bar stays

    GameOpenLoading(Platform::Ref<Platform::ProgressBar> slider, Platform::Ref<Platform::Text> percentageText)
        : slider(std::move(slider)), percentageText(std::move(percentageText)) {}

    int CurrentPercentage() const { return currentPercentage; }
    int CurrentPercentageLimit() const { return currentPercentageLimit; }
    // Sets the bar; the percentage shown is `value` × 100 rounded half to even, followed by "%".
    void ChangeValue(float value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Platform::Routine Progress();
    Platform::Routine Finish();
    void OnLimit(const SetGameOpenLoadingPercentageEvent& e);
    void OnGameSceneLoaded(const Systems::GameSceneLoadedEvent& e);

    Platform::Ref<Platform::ProgressBar> slider;
    Platform::Ref<Platform::Text> percentageText;
    int currentPercentageLimit = INITIAL_PERCENTAGE_LIMIT;
    int currentPercentage = 0;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::UI
