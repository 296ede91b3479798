// The outside services the game reports to and asks of: ads, analytics and the store review, installed for the
// running engine. Until others are installed (and again after an engine reset) these are the local back ends: no
// ads, analytics as JSON lines in the data directory, and a review page that the product has not named (so the
// review flow reports NoReviewPage).
#pragma once

#include <memory>

#include "platform/services/IAdService.h"
#include "platform/services/IAnalyticsService.h"
#include "platform/services/IStoreReview.h"

namespace OrcaWorks::Platform {

class PublisherServices {
public:
    static IAdService& Ads();
    static IAnalyticsService& Analytics();
    static IStoreReview& StoreReview();

    static void SetAds(std::unique_ptr<IAdService> service);
    static void SetAnalytics(std::unique_ptr<IAnalyticsService> service);
    static void SetStoreReview(std::unique_ptr<IStoreReview> service);
};

}  // namespace OrcaWorks::Platform
