// The platform's in-app review service: ask for a review flow, then launch it. Both run over frames: the
// caller polls the operation until it is done and then reads its error code.
#pragma once

#include <memory>
#include <string>

namespace OrcaWorks::Platform {

enum class ReviewErrorCode { NoError = 0, NoReviewPage = 1, PlayStoreNotFound = 2, LaunchFailed = 3 };

// "NoError", "NoReviewPage", ...
std::string ReviewErrorName(ReviewErrorCode code);

// What a successful request yields and the launch needs.
struct ReviewInfo {
    std::string reviewUrl;
};

struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;  // set by a successful request
};

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace OrcaWorks::Platform
