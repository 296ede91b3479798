/*
 * Turns a review error code into its enumerator's name as text; a value outside the enumeration
 * falls past the switch and gives "Unknown".
 */
#include "platform/services/IStoreReview.h"

namespace OrcaWorks::Platform {

std::string ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::NoReviewPage: return "NoReviewPage";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
    }
    return "Unknown";
}

}  // namespace OrcaWorks::Platform
