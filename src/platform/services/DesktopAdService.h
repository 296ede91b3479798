// The ad service of the desktop game, which has no ads: nothing is ever available, a rewarded video asked
// for anyway fails at once, and an interstitial shows nothing and is over at once.
#pragma once

#include "platform/log/Log.h"
#include "platform/services/IAdService.h"

namespace OrcaWorks::Platform {

class DesktopAdService : public IAdService {
public:
    void Initialize(const std::string& /*applicationKey*/, bool /*debug*/) override {
        Log::Info("Ads: this platform has no ad service; rewarded videos and interstitials are never available.");
    }
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {
        if (resultCallback) resultCallback(RewardedResult::Failed);
    }
    void SetRewardedResultCallback(RewardedResultCallback callback) override { resultCallback = std::move(callback); }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}

private:
    RewardedResultCallback resultCallback;
};

}  // namespace OrcaWorks::Platform
