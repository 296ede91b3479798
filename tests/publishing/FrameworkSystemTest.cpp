/*
 * Drives the bridge between game events and the publisher's services: level events become
 * analytics lines, and ad requests become calls on the ad service or answers to the caller. A test
 * installs its fake ad service first, then calls Bridge(), which starts the system, and after that
 * only sends events and lets engine time pass. The results are read from the fake's counters, the
 * callbacks handed over with the events, the collected toasts and the analytics file.
 * Interstitials depend on the highest level, on the time since the last ad and on a ready ad, so
 * those tests advance the clock in chosen steps.
 */
#include "publishing/FrameworkSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/GameFailedEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/GameWonEvent.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelSystem.h"
#include "framework/EventManager.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/PublisherServices.h"
#include "platform/storage/DataDirectory.h"
#include "publishing/FakeAdService.h"
#include "publishing/IsRewardedAdReadyEvent.h"
#include "publishing/SetGameOpenLoadingPercentageEvent.h"
#include "publishing/ShowInterstitialAdEvent.h"
#include "publishing/ShowRewardedVideoEvent.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::PublisherServices;

class FrameworkSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
    }
    // The reference is taken before ownership moves to PublisherServices and is valid only while
    // the fake stays installed. Call this before Bridge(), so the bridge finds the fake when it
    // starts.
    Testing::FakeAdService& InstallFakeAds() {
        auto fake = std::make_unique<Testing::FakeAdService>();
        Testing::FakeAdService& ads = *fake;
        PublisherServices::SetAds(std::move(fake));
        return ads;
    }
    // The first call in a test starts the system, so whatever has to be in place at start-up, such
    // as a listener or a fake service, must be set up before it.
    FrameworkSystem& Bridge() {
        auto* bridge = Orca::GetSystem<FrameworkSystem>();
        bridge->SetToastPresenter([this](const std::string& text) { toasts.push_back(text); });
        return *bridge;
    }
    // A level with `highest` as the level system's highest number has loaded.
    void LoadLevel(int highest) {
        // The number is set before the event is sent, so handlers of the event already see the new
        // level.
        Orca::GetSystem<LevelSystem>()->SetLevelIndex(highest);
        EventManager::Send(LevelLoadedEvent::Create(nullptr, {}));
    }
    void RunSeconds(double seconds) { engine().RunSeconds(seconds); }

    std::vector<std::string> toasts;
};

TEST_F(FrameworkSystemTest, OpeningProgressRisesTo25_40_60_80WhileTheBridgeStarts) {
    struct Listener {
        std::vector<int> values;
        void On(const SetGameOpenLoadingPercentageEvent& e) { values.push_back(e.Percentage()); }
    } listener;
    // Declared after the listener and therefore destroyed before it, so no subscription outlives
    // the object it calls.
    EventSubscriptions subscriptions;
    subscriptions.Add(&listener, &Listener::On);
    // The progress events are sent during this call, so a later subscription would miss them.
    Bridge();
    EXPECT_EQ(listener.values, (std::vector<int>{25, 40, 60, 80}));
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Information,
                     "Ads: this platform has no ad service; rewarded videos and interstitials are never available."));
}

TEST_F(FrameworkSystemTest, AnalyticsFileHoldsTheFunnelOfAWonAndAFailedLevel) {
    Bridge();
    LoadLevel(1);
    EventManager::Send(GamePlayingEvent::Create(nullptr, false));
    RunSeconds(0.5);
    EventManager::Send(GamePlayingEvent::Create(nullptr, true));  // back from a pause: the same level goes on
    RunSeconds(0.5);
    EventManager::Send(GameWonEvent::Create(nullptr));
    LoadLevel(2);
    EventManager::Send(GamePlayingEvent::Create(nullptr, false));
    RunSeconds(2.0);
    EventManager::Send(GameFailedEvent::Create(nullptr));

    // The file is read while the bridge is still running, so every line must have reached the disk
    // by now without waiting for a shutdown.
    std::ifstream file(Platform::DataDirectory::Get() + "/" + Platform::JsonLinesAnalytics::FILE_NAME);
    std::vector<std::pair<std::string, int>> events;
    std::vector<double> times;
    for (std::string line; std::getline(file, line);) {
        const auto json = nlohmann::json::parse(line);
        events.emplace_back(json["event"], json["level"]);
        times.push_back(json["time"]);
    }
    // The resume after the pause adds no second "LevelStarted" for level 1.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{
                          {"LevelStarted", 1}, {"LevelCompleted", 1}, {"LevelStarted", 2}, {"LevelFailed", 2}}));
    ASSERT_EQ(times.size(), 4u);
    // The two halves of 0.5 s around the resume add up to 1.0 s: the start time is kept from the
    // first playing event.
    EXPECT_NEAR(times[1] - times[0], 1.0, 0.02);
    EXPECT_NEAR(times[3] - times[2], 2.0, 0.02);
}

TEST_F(FrameworkSystemTest, InterstitialNeedsThirtySecondsLevelTwoAndAReadyAd) {
    Testing::FakeAdService& ads = InstallFakeAds();
    ads.interstitialReady = true;
    Bridge();
    LoadLevel(1);
    // Past the 30 seconds and with an ad ready, so the level is the one condition still unmet.
    RunSeconds(31.0);
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 0) << "below the start level";

    LoadLevel(2);
    EventManager::Send(ShowInterstitialAdEvent::Create());
    RunSeconds(10.0);
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 1) << "the second request came 10 s later";
    // Together with the 10 s above, 31 s have passed since the ad that was shown; the refused
    // request in between did not restart the wait.
    RunSeconds(21.0);
    ads.interstitialReady = false;
    // A request that finds nothing ready does not restart the wait either, as the next one
    // succeeds at once.
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 1) << "nothing ready";
    ads.interstitialReady = true;
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 2);
}

TEST_F(FrameworkSystemTest, AFinishedRewardedVideoPaysAndHoldsInterstitialsBackForThirtySeconds) {
    Testing::FakeAdService& ads = InstallFakeAds();
    ads.interstitialReady = true;
    ads.rewardedAvailable = true;
    Bridge();
    LoadLevel(3);
    // Longer than the 30 seconds, so the refusal further down can only come from the rewarded
    // video.
    RunSeconds(40.0);
    std::vector<std::string> calls;
    EventManager::Send(ShowRewardedVideoEvent::Create([&] { calls.push_back("completed"); },
                                                      [&] { calls.push_back("failed"); },
                                                      [&] { calls.push_back("skipped"); }, nullptr));
    ASSERT_EQ(ads.rewardedShown, 1);
    // Runs the callback the bridge registered with the service, which passes the outcome on to the
    // event's own callbacks.
    ads.Finish(Platform::RewardedResult::Finished);
    EXPECT_EQ(calls, std::vector<std::string>{"completed"});
    RunSeconds(20.0);
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 0);
    // 20 + 11 = 31 seconds after the video, so the wait is over.
    RunSeconds(11.0);
    EventManager::Send(ShowInterstitialAdEvent::Create());
    EXPECT_EQ(ads.interstitialsShown, 1);
}

TEST_F(FrameworkSystemTest, OnTheDesktopNoRewardedVideoIsReady) {
    Bridge();
    std::vector<std::string> calls;
    // No fake is installed here. The failure is reported while the event is being sent, and the
    // editor callback is left alone although one was given.
    EventManager::Send(
        ShowRewardedVideoEvent::Create([&] { calls.push_back("completed"); }, [&] { calls.push_back("failed"); },
                                       [&] { calls.push_back("skipped"); }, [&] { calls.push_back("editor"); }));
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    std::vector<bool> answers;
    // Asking for readiness shows a toast too when the answer is no, which makes two together with
    // the failed request.
    EventManager::Send(IsRewardedAdReadyEvent::Create([&](bool ready) { answers.push_back(ready); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(toasts, (std::vector<std::string>{"Ad is not ready!", "Ad is not ready!"}));
}

TEST_F(FrameworkSystemTest, InsideTheEditorTheEditorAnswersAreUsed) {
    FrameworkSystem& bridge = Bridge();
    bridge.SetRunsInEditor(true);
    std::vector<std::string> calls;
    // Needs neither an ad service nor a completed callback: inside the editor the last callback
    // alone answers the request.
    EventManager::Send(ShowRewardedVideoEvent::Create(
        nullptr, [&] { calls.push_back("failed"); }, nullptr, [&] { calls.push_back("editor"); }));
    EXPECT_EQ(calls, std::vector<std::string>{"editor"});
    std::vector<bool> answers;
    EventManager::Send(IsRewardedAdReadyEvent::Create([&](bool ready) { answers.push_back(ready); }));
    EXPECT_TRUE(toasts.empty());
    // Changes the answer of the running bridge; the toast then appears as it does on the desktop.
    bridge.SetEditorAdIsReady(false);
    EventManager::Send(IsRewardedAdReadyEvent::Create([&](bool ready) { answers.push_back(ready); }));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(toasts, std::vector<std::string>{"Ad is not ready!"});
}

}  // namespace
}  // namespace OrcaWorks::Systems
