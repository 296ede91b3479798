// The review service of the desktop game: the review is the product's review page in the browser. Like a
// store, it decides how often the player is asked: once per player (remembered in the preference store).
#pragma once

#include <string>

#include "platform/services/IStoreReview.h"

namespace OrcaWorks::Platform {

class WebStoreReview : public IStoreReview {
public:
    // Preference key that remembers that the review page was opened.
    static constexpr const char* SHOWN_KEY = "StoreReview.Shown";

    explicit WebStoreReview(std::string reviewUrl) : reviewUrl(std::move(reviewUrl)) {}

    // Done at once; NoReviewPage when the product has no review address.
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    // Done at once: opens the page the first time only (later launches succeed without showing anything, as a
    // store that has already asked does); LaunchFailed when no browser took the page.
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    std::string reviewUrl;
};

}  // namespace OrcaWorks::Platform
