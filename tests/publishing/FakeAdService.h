// An ad service whose readiness a test sets, recording what was shown; the test ends a rewarded video.
#pragma once

#include "platform/services/IAdService.h"

namespace OrcaWorks::Testing {

class FakeAdService : public Platform::IAdService {
public:
    bool rewardedAvailable = false;
    bool interstitialReady = false;
    int interstitialsShown = 0;
    int rewardedShown = 0;

    void Initialize(const std::string&, bool) override {}
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShown; }
    void SetRewardedResultCallback(RewardedResultCallback callback) override { result = std::move(callback); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialsShown; }
    // The video ends with `outcome`.
    void Finish(Platform::RewardedResult outcome) { result(outcome); }

private:
    RewardedResultCallback result;
};

}  // namespace OrcaWorks::Testing
