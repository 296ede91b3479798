/*
 * Runs both review steps synchronously, returning operations that are already done. The request
 * copies the configured address into its info, and the launch opens the address it is given, not
 * the member.
 */
#include "platform/services/WebStoreReview.h"

#include "platform/log/Log.h"
#include "platform/services/WebPage.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Platform {

namespace {
std::shared_ptr<ReviewOperation> Done(ReviewErrorCode error) {
    auto operation = std::make_shared<ReviewOperation>();
    operation->isDone = true;
    operation->error = error;
    return operation;
}
}  // namespace

std::shared_ptr<const ReviewOperation> WebStoreReview::RequestReviewFlow() {
    if (reviewUrl.empty()) return Done(ReviewErrorCode::NoReviewPage);
    auto operation = Done(ReviewErrorCode::NoError);
    operation->info.reviewUrl = reviewUrl;
    return operation;
}

std::shared_ptr<const ReviewOperation> WebStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    PreferenceStore& preferences = PreferenceStore::Shared();
    // Tested before opening, so a repeat launch reports NoError even if its address is unusable.
    if (preferences.HasKey(SHOWN_KEY)) {
        Log::Info("Store review: the player has been asked before; nothing is shown.");
        return Done(ReviewErrorCode::NoError);
    }
    if (!WebPage::Open(info.reviewUrl)) return Done(ReviewErrorCode::LaunchFailed);
    // Stored only after the page opened, so a failed launch leaves the key unset and a later one
    // can try again.
    preferences.SetString(SHOWN_KEY, "1");
    preferences.Flush();
    return Done(ReviewErrorCode::NoError);
}

}  // namespace OrcaWorks::Platform
