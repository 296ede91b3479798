/*
 * Decides whether to ask for a store review and runs the asking as a coroutine. While the
 * component is enabled, a request event is checked against the level and then starts the routine
 * through TryToShow, which can also be called directly. The routine waits in turn for the store's
 * review information, the player's answer and the store's launch, and ends early at the first step
 * that gives no reason to go on.
 */
#include "publishing/RateUsHandler.h"

#include <algorithm>
#include <cctype>

#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/services/PublisherServices.h"
#include "publishing/RemoteConfigurationSystem.h"
#include "publishing/RequestRateUsEvent.h"
#include "ui/PopUpSystem.h"
#include "ui/RateUsPopUp.h"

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

// Cuts the address down to its lower-case host and compares that with the reserved domains.
// "Shop.Test:80/app" becomes "shop.test", which ends with ".test" and matches. An empty address
// gives an empty host and false.
bool RateUsHandler::IsPlaceholderAddress(const std::string& address) {
    const std::size_t scheme = address.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // With no path, query or fragment the count is far too large, and substr stops at the end of
    // the text.
    std::string host = address.substr(start, address.find_first_of("/?#", start) - start);
    // User information goes before the port does, since it may hold a colon of its own at which
    // the next line would cut.
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    host = host.substr(0, host.find(':'));
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto isOrEndsWith = [&host](const std::string& domain) {
        // The added dot makes the match stop at a label boundary, so "contest" is not taken for
        // "test".
        return host == domain || host.ends_with("." + domain);
    };
    for (const char* reserved :
         {"example.com", "example.net", "example.org", "example", "test", "invalid", "localhost"})
        if (isOrEndsWith(reserved)) return true;
    return false;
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
    if (IsPlaceholderAddress(request->info.reviewUrl)) {
        Platform::Log::Info("Store review: the review page's address is a placeholder; the player is not asked.");
        co_return;
    }
    auto* popUps = Orca::GetSystem<UI::PopUpSystem>();
    const Platform::Ref<UI::RateUsPopUp> question = popUps != nullptr ? popUps->ForceGet<UI::RateUsPopUp>() : nullptr;
    if (!question) co_return;  // the missing template is logged; without the question nothing is launched
    question->Appear(std::nullopt, std::nullopt);
    // The pop-up can go away unanswered; without the test for an empty reference the routine would
    // then wait forever.
    auto answered = Platform::Wait::Until([question] { return !question || question->Answer().has_value(); });
    co_await answered;
    // A vanished pop-up counts as a no. The reference must be tested first; past it, the wait
    // guarantees that the answer holds a value.
    if (!question || !*question->Answer()) {
        Platform::Log::Info("Store review: the player did not want to rate the game now.");
        co_return;
    }
    const auto launch = store.LaunchReviewFlow(request->info);
    auto launched = Platform::Wait::Until([launch] { return launch->isDone; });
    co_await launched;
    if (launch->error != ReviewErrorCode::NoError)
        Platform::Log::Error("Error while getting launch flow: " + Platform::ReviewErrorName(launch->error));
}

}  // namespace OrcaWorks::Systems
