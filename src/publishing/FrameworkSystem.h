// The bridge to the publisher's services: starts the ad service during the opening (raising the opening
// loading bar to 25, 40, 60 and 80 percent), reports level starts, wins and failures to analytics with the
// highest level number, and answers the interstitial, rewarded-video and readiness requests.
#pragma once

#include <functional>
#include <string>

#include "framework/BaseSystem.h"
#include "framework/EventSubscriptions.h"
#include "platform/objects/Ref.h"
#include "platform/services/IAdService.h"

namespace OrcaWorks::Systems {

class LevelSystem;
class LevelLoadedEvent;
class GameWonEvent;
class GamePlayingEvent;
class GameFailedEvent;
class ShowInterstitialAdEvent;
class ShowRewardedVideoEvent;
class IsRewardedAdReadyEvent;

class FrameworkSystem : public BaseSystem<FrameworkSystem> {
public:
    static constexpr const char* AD_NOT_READY = "Ad is not ready!";

    // Configuration. Inside a development tool the rewarded requests are answered by editorAdIsReady and the
    // editor callback instead of the ad service.
    void SetRunsInEditor(bool value) { runsInEditor = value; }
    void SetEditorAdIsReady(bool value) { editorAdIsReady = value; }
    // Shows the "Ad is not ready!" message; until one is set the message goes to the log.
    void SetToastPresenter(std::function<void(const std::string&)> presenter) { toastPresenter = std::move(presenter); }

    void Initialize() override;
    void DeInitialize() override;

private:
    LevelSystem* levelSystem();
    void OnLevelLoaded(const LevelLoadedEvent& e);
    void OnGamePlaying(const GamePlayingEvent& e);
    void OnGameWon(const GameWonEvent& e);
    void OnGameFailed(const GameFailedEvent& e);
    void OnShowInterstitialAd(const ShowInterstitialAdEvent& e);
    void OnShowRewardedVideo(const ShowRewardedVideoEvent& e);
    void OnIsRewardedAdReady(const IsRewardedAdReadyEvent& e);
    void RewardedAdResultCallback(Platform::RewardedResult result);
    void ShowAdNotReadyToast();
    static void SendOpeningProgress(int percentage);

    bool runsInEditor = false;
    bool editorAdIsReady = true;
    Platform::Ref<LevelSystem> _levelSystem;
    int highestLevelNumber = 0;
    int interstitialFrequency = 30;
    int interstitialStartLevel = 2;
    double lastTimeInterstitialShown = 0.0;
    std::function<void()> rewardedCompletedCallback;
    std::function<void()> rewardedSkippedCallback;
    std::function<void()> rewardedFailedCompletedCallback;
    std::function<void(const std::string&)> toastPresenter;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
