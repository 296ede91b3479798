/*
 * Turns game and ad-request events into calls on the analytics and ad services. Initialize
 * subscribes the handlers and DeInitialize drops them. The handlers share two values: the highest
 * level number, refreshed when a level loads, and the time of the last interstitial, which a
 * finished rewarded video also moves forward. A rewarded request leaves its callbacks in members
 * until the ad service reports a result, and that result picks the one to run.
 */
#include "publishing/FrameworkSystem.h"

#include "flow/GameFailedEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/GameWonEvent.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelSystem.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/PublisherServices.h"
#include "publishing/IsRewardedAdReadyEvent.h"
#include "publishing/SetGameOpenLoadingPercentageEvent.h"
#include "publishing/ShowInterstitialAdEvent.h"
#include "publishing/ShowRewardedVideoEvent.h"

namespace OrcaWorks::Systems {

using Platform::PublisherServices;

void FrameworkSystem::Initialize() {
    SendOpeningProgress(25);
    BaseSystem<FrameworkSystem>::Initialize();
    // The wait for the first interstitial counts from here, so none is shown until game time has
    // advanced by interstitialFrequency.
    lastTimeInterstitialShown = Platform::Time::GameTime();
    PublisherServices::Ads().Initialize("", false);
    SendOpeningProgress(40);
    SendOpeningProgress(60);
    subscriptions.Add(this, &FrameworkSystem::OnLevelLoaded);
    subscriptions.Add(this, &FrameworkSystem::OnGameWon);
    subscriptions.Add(this, &FrameworkSystem::OnGamePlaying);
    subscriptions.Add(this, &FrameworkSystem::OnGameFailed);
    subscriptions.Add(this, &FrameworkSystem::OnShowInterstitialAd);
    subscriptions.Add(this, &FrameworkSystem::OnShowRewardedVideo);
    subscriptions.Add(this, &FrameworkSystem::OnIsRewardedAdReady);
    SendOpeningProgress(80);
}

void FrameworkSystem::DeInitialize() {
    BaseSystem<FrameworkSystem>::DeInitialize();
    subscriptions.Clear();
}

void FrameworkSystem::SendOpeningProgress(int percentage) {
    EventManager::Send(SetGameOpenLoadingPercentageEvent::Create(percentage));
}

LevelSystem* FrameworkSystem::levelSystem() {
    if (!_levelSystem) _levelSystem = Orca::GetSystem<LevelSystem>();
    return _levelSystem.Get();
}

void FrameworkSystem::OnLevelLoaded(const LevelLoadedEvent&) {
    // Cached at loading, so a win is reported with the number the level started with, even if the
    // level system has counted the win by then. Without a level system the previous number stays.
    if (LevelSystem* levels = levelSystem()) highestLevelNumber = levels->HighestLevelNumber();
}

void FrameworkSystem::OnGamePlaying(const GamePlayingEvent& e) {
    // A resume goes on with the level already reported as started.
    if (!e.IsResumed()) PublisherServices::Analytics().LevelStarted(highestLevelNumber);
}

void FrameworkSystem::OnGameWon(const GameWonEvent&) {
    PublisherServices::Analytics().LevelCompleted(highestLevelNumber);
}

void FrameworkSystem::OnGameFailed(const GameFailedEvent&) {
    PublisherServices::Analytics().LevelFailed(highestLevelNumber);
}

void FrameworkSystem::OnShowInterstitialAd(const ShowInterstitialAdEvent&) {
    const double now = Platform::Time::GameTime();
    // With a frequency of 30 and the last ad at 100, a request at 129 is dropped and one at 130
    // passes. Dropped requests are not queued.
    if (now - lastTimeInterstitialShown < interstitialFrequency) return;
    if (highestLevelNumber < interstitialStartLevel) return;
    if (!PublisherServices::Ads().IsInterstitialReady()) return;
    PublisherServices::Ads().ShowInterstitial();
    // Reached only past all three checks, so a refused request does not restart the wait.
    lastTimeInterstitialShown = now;
}

void FrameworkSystem::OnShowRewardedVideo(const ShowRewardedVideoEvent& e) {
    if (runsInEditor) {
        if (e.OnEditorCallback()) e.OnEditorCallback()();
        return;
    }
    Platform::IAdService& ads = PublisherServices::Ads();
    if (!ads.IsRewardedVideoAvailable()) {
        ShowAdNotReadyToast();
        if (e.OnFailedCallback()) e.OnFailedCallback()();
        return;
    }
    // The result may arrive after this handler has returned, so the callbacks are copied out of
    // the event. They and the result callback are in place before the video starts, so even an
    // immediate result finds them.
    rewardedCompletedCallback = e.OnCompletedCallback();
    rewardedSkippedCallback = e.OnSkipCallback();
    rewardedFailedCompletedCallback = e.OnFailedCallback();
    ads.SetRewardedResultCallback([this](Platform::RewardedResult result) { RewardedAdResultCallback(result); });
    ads.ShowRewardedVideo();
}

void FrameworkSystem::RewardedAdResultCallback(Platform::RewardedResult result) {
    switch (result) {
        case Platform::RewardedResult::Finished:
            if (rewardedCompletedCallback) rewardedCompletedCallback();
            // A finished video counts as an ad and restarts the interstitial wait; a skipped or
            // failed one does not.
            lastTimeInterstitialShown = Platform::Time::GameTime();
            break;
        case Platform::RewardedResult::Skipped:
            if (rewardedSkippedCallback) rewardedSkippedCallback();
            break;
        case Platform::RewardedResult::Failed:
            if (rewardedFailedCompletedCallback) rewardedFailedCompletedCallback();
            break;
    }
}

void FrameworkSystem::OnIsRewardedAdReady(const IsRewardedAdReadyEvent& e) {
    const bool ready = runsInEditor ? editorAdIsReady : PublisherServices::Ads().IsRewardedVideoAvailable();
    if (!ready) ShowAdNotReadyToast();
    // The asker hears a false answer too, after the toast.
    if (e.OnRewardedVideoReadyCallback()) e.OnRewardedVideoReadyCallback()(ready);
}

void FrameworkSystem::ShowAdNotReadyToast() {
    if (toastPresenter) {
        toastPresenter(AD_NOT_READY);
    } else {
        Platform::Log::Info(AD_NOT_READY);
    }
}

}  // namespace OrcaWorks::Systems
