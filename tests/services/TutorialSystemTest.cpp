// The tap-hand tutorial from the shipped template: spawned from the pool into the safe area, its fade-in and
// loop timing, the first touch that hides it, and the copies ForceGet makes.
#include "framework/EventSubscriptions.h"
#include "services/TutorialSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PointerDownEvent.h"
#include "content/WindowTemplateReader.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/input/Finger.h"
#include "platform/log/Log.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/CanvasGroup.h"
#include "services/TapHandTutorial.h"
#include "services/TutorialAppearingCompletedEvent.h"
#include "support/FrameworkTest.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

UI::WindowTemplate Shipped(const std::string& file) {
    return TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/" + file);
}

class TutorialSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        auto* windows = Orca::GetSystem<UI::WindowSystem>();
        windows->SetWindowTemplates({Shipped("static_main.json")});
        windows->ForceGet<UI::StaticMainCanvas>();
        Frames(1);
        tutorials = Orca::GetSystem<TutorialSystem>();
        tutorials->SetHandTutorialTemplates({Shipped("tap_hand.json")});
        subscriptions.Add(this, &TutorialSystemTest::OnAppeared);
        logSink = Log::AddSink([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        Log::RemoveSink(logSink);
        subscriptions.Clear();
        FrameworkTest::TearDown();
    }
    void OnAppeared(const TutorialAppearingCompletedEvent&) { ++appeared; }

    static void Frames(int count) { Engine::Current().RunFrames(count); }
    static void Touch() { EventManager::Send(PointerDownEvent::Create(Finger(0, {10, 10}, 0.0, false))); }
    static float Alpha(const TapHandTutorial& hand) { return hand.FadeGroup()->Alpha(); }
    static float HandScale(const TapHandTutorial& hand) { return hand.HandRect()->GetTransform().LocalScale().x; }

    TutorialSystem* tutorials = nullptr;
    int appeared = 0;
    std::vector<std::string> errors;
    int logSink = 0;

private:
    EventSubscriptions subscriptions;
};

TEST_F(TutorialSystemTest, TheHandFadesInThenPressesAndLiftsInRoundsWithAPauseBetween) {
    TutorialSystem::ShowTapHandTutorial();
    auto* hand = tutorials->ForceGet<TapHandTutorial>();  // still appearing: not the one returned above
    ASSERT_NE(hand, nullptr);
    hand = dynamic_cast<TapHandTutorial*>(tutorials->HandTutorials().front().Get());
    EXPECT_EQ(tutorials->HandTutorials().size(), 2u) << "a copy asked for while the first appears is a new one";
    EXPECT_FLOAT_EQ(Alpha(*hand), 0.0f);
    Frames(2);  // the window's own sequence: one frame, then its base animation's frame
    EXPECT_TRUE(hand->IsVisible());
    EXPECT_EQ(appeared, 1);
    Frames(9);  // the 0.15 s fade
    EXPECT_NEAR(Alpha(*hand), 1.0f, 1e-4f);
    // The press: 0.15 s of hand fade-in, then down to 0.8 over a second, back up over the next.
    Frames(9 + 60);
    EXPECT_NEAR(HandScale(*hand), 0.8f, 1e-3f);
    Frames(60);
    EXPECT_NEAR(HandScale(*hand), 1.0f, 1e-3f);
    EXPECT_NEAR(hand->TapImage()->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the ring spread over 0.8 s";
    Frames(15);  // the hand fades out: 2.4 s for the first round
    EXPECT_NEAR(hand->HandImage()->GetColor().a, 0.0f, 1e-3f);
    Frames(30 + 9 + 30);  // the pause, the fade-in, half-way down
    EXPECT_LT(HandScale(*hand), 0.95f) << "the second round presses again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(TutorialSystemTest, TheFirstTouchAfterItIsVisibleHidesItBackIntoThePool) {
    TutorialSystem::ShowTapHandTutorial();
    auto* hand = dynamic_cast<TapHandTutorial*>(tutorials->HandTutorials().front().Get());
    Touch();  // still appearing: ignored
    Frames(30);
    ASSERT_TRUE(hand->IsVisible());
    Touch();
    Frames(2);
    EXPECT_FALSE(hand->IsVisible());
    Frames(9);  // the 0.15 s fade-out
    EXPECT_FALSE(PoolManager::IsSpawned(&hand->GetGameObject()));
    EXPECT_FALSE(hand->GetGameObject().IsActiveSelf());

    // The next level's ready state asks again: the pool hands the same copy back, invisible until it fades in.
    EventManager::Send(LevelLoadedEvent::Create(nullptr, {}));
    TutorialSystem::ShowTapHandTutorial();
    EXPECT_EQ(tutorials->HandTutorials().size(), 1u);
    EXPECT_TRUE(PoolManager::IsSpawned(&hand->GetGameObject()));
    EXPECT_FLOAT_EQ(Alpha(*hand), 0.0f);
    Frames(30);
    EXPECT_TRUE(hand->IsVisible());
    Touch();
    Frames(12);
    EXPECT_FALSE(PoolManager::IsSpawned(&hand->GetGameObject()));
}

TEST_F(TutorialSystemTest, HideSpawnsAndHidesAtOnceAndAMissingTemplateIsReported) {
    tutorials->Hide<TapHandTutorial>();
    auto* hand = dynamic_cast<TapHandTutorial*>(tutorials->HandTutorials().front().Get());
    EXPECT_TRUE(hand->IsDisappearing());
    Frames(20);
    EXPECT_FALSE(PoolManager::IsSpawned(&hand->GetGameObject()));

    tutorials->SetHandTutorialTemplates({});
    EXPECT_EQ(tutorials->ForceGet<TapHandTutorial>(), hand) << "the last known copy";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TapHandTutorial tutorial template can't be found"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace OrcaWorks::Systems
