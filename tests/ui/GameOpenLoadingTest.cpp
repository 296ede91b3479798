/*
 * Drives the opening screen by simulated time and by two kinds of event, and reads the outcome
 * from the percent label, the bar value and whether the component can still be found in the
 * scenes. Limit events set how far the bar may climb, while the scene-loaded event fills it and
 * starts its removal. The fixture wires a small object tree by hand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "flow/GameSceneLoadedEvent.h"
#include "framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "publishing/SetGameOpenLoadingPercentageEvent.h"
#include "support/FrameworkTest.h"
#include "ui/GameOpenLoading.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;
using Systems::SetGameOpenLoadingPercentageEvent;

class GameOpenLoadingTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        GameObject* root = GameObject::Create("Opening");
        // Kept inactive while the pieces are wired, so activation at the end finds the bar, its
        // fill rectangle and the label in place.
        root->SetActive(false);
        GameObject* fill = GameObject::CreateChild("Fill", *root);
        RectTransform::GetOrAdd(*fill);
        bar = root->AddComponent<ProgressBar>();
        bar->SetFillRect(fill->GetComponent<RectTransform>());
        label = GameObject::CreateChild("Percent", *root)->AddComponent<Text>();
        opening = root->AddComponent<GameOpenLoading>(Ref<ProgressBar>(bar), Ref<Text>(label));
        root->SetActive(true);
    }

    static void Seconds(double seconds) { Engine::Current().RunSeconds(seconds); }
    static void SceneLoaded() {
        Scene& scene = Engine::Current().Scenes().CreateScene("Game", "Scenes/Game.scene");
        Systems::EventManager::Send(Systems::GameSceneLoadedEvent::Create(scene));
    }

    ProgressBar* bar = nullptr;
    Text* label = nullptr;
    GameOpenLoading* opening = nullptr;
};

TEST_F(GameOpenLoadingTest, WithoutLimitEventsTheBarStopsAtTwentyThenJumpsToFullAndGoes) {
    EXPECT_EQ(label->GetText(), "0%");
    // Covers the steps at 0.2 s and 0.4 s, 2 x 5 = 10, and stops clear of the one at 0.6 s.
    Seconds(0.45);
    EXPECT_EQ(label->GetText(), "10%") << "five points every 0.2 s of real time";
    Seconds(5.0);
    EXPECT_EQ(label->GetText(), "20%");
    SceneLoaded();
    EXPECT_EQ(label->GetText(), "100%");
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    Seconds(0.3);
    EXPECT_NE(Engine::Current().Scenes().FindComponent<GameOpenLoading>(), nullptr) << "the full bar stays 0.4 s";
    // Now 0.5 s after the load, past the 0.4 s stay.
    Seconds(0.2);
    EXPECT_EQ(Engine::Current().Scenes().FindComponent<GameOpenLoading>(), nullptr);
}

TEST_F(GameOpenLoadingTest, RaisedLimitsAreReachedInStepsOfFiveAndALowerLimitHoldsTheBar) {
    // The cases run in order on one bar. Limit 22 shows 25 because a whole step is taken from 20,
    // which is still below it; limit 10 leaves the 40 already shown.
    const struct {
        int limit;
        const char* shown;
    } steps[] = {{22, "25%"}, {40, "40%"}, {10, "40%"}, {60, "60%"}};
    for (const auto& step : steps) {
        Systems::EventManager::Send(SetGameOpenLoadingPercentageEvent::Create(step.limit));
        Seconds(6.0);
        EXPECT_EQ(label->GetText(), step.shown) << "limit " << step.limit;
    }
}

TEST_F(GameOpenLoadingTest, TheBarIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    Seconds(0.45);
    EXPECT_EQ(label->GetText(), "10%");
}

}  // namespace
}  // namespace OrcaWorks::UI
