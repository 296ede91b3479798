// What the game needs of an ad-mediation service: start it, rewarded videos with their outcome, interstitials.
#pragma once

#include <functional>
#include <string>

namespace OrcaWorks::Platform {

enum class RewardedResult { Finished, Skipped, Failed };

class IAdService {
public:
    using RewardedResultCallback = std::function<void(RewardedResult)>;

    virtual ~IAdService() = default;
    virtual void Initialize(const std::string& applicationKey, bool debug) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // The outcome arrives on the game thread through the rewarded-result callback.
    virtual void ShowRewardedVideo() = 0;
    virtual void SetRewardedResultCallback(RewardedResultCallback callback) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace OrcaWorks::Platform
