#include "publishing/RateUsHandler.h"

#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/services/PublisherServices.h"
#include "publishing/RemoteConfigurationSystem.h"
#include "publishing/RequestRateUsEvent.h"

namespace OrcaWorks::Systems {

using Platform::ReviewErrorCode;

RemoteConfigurationSystem* RateUsHandler::remoteConfigurationSystem() {
    if (!_remoteConfigurationSystem) _remoteConfigurationSystem = Orca::GetSystem<RemoteConfigurationSystem>();
    return _remoteConfigurationSystem.Get();
}

LevelSystem* RateUsHandler::levelSystem() {
    if (!_levelSystem) _levelSystem = Orca::GetSystem<LevelSystem>();
    return _levelSystem.Get();
}

void RateUsHandler::OnEnabled() { subscriptions.Add(this, &RateUsHandler::OnRequestRateUs); }

void RateUsHandler::OnDisabled() { subscriptions.Clear(); }

void RateUsHandler::TryToShow() { StartRoutine(ReviewRoutine()); }

void RateUsHandler::OnRequestRateUs(const RequestRateUsEvent&) {
    LevelSystem* levels = levelSystem();
    RemoteConfigurationSystem* remote = remoteConfigurationSystem();
    if (levels == nullptr || remote == nullptr) return;
    // Widened, so that the largest level the configuration allows does not overflow.
    if (levels->HighestLevelNumber() == static_cast<long long>(remote->RateUsLevel) + 1) TryToShow();
}

Platform::Routine RateUsHandler::ReviewRoutine() {
    Platform::IStoreReview& store = Platform::PublisherServices::StoreReview();
    const auto request = store.RequestReviewFlow();
    auto requested = Platform::Wait::Until([request] { return request->isDone; });
    co_await requested;
    if (request->error != ReviewErrorCode::NoError) {
        Platform::Log::Error("Error while getting review flow: " + Platform::ReviewErrorName(request->error));
        co_return;
    }
    const auto launch = store.LaunchReviewFlow(request->info);
    auto launched = Platform::Wait::Until([launch] { return launch->isDone; });
    co_await launched;
    if (launch->error != ReviewErrorCode::NoError)
        Platform::Log::Error("Error while getting launch flow: " + Platform::ReviewErrorName(launch->error));
}

}  // namespace OrcaWorks::Systems
