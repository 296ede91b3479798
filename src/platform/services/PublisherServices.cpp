/*
 * Keeps the three back ends in one record held by the running engine, so installed services last
 * as long as that engine's state. The getters return references into the record. Installing a
 * replacement destroys the service before it, so a reference fetched earlier must not be used
 * afterwards.
 */
#include "platform/services/PublisherServices.h"

#include "platform/engine/Engine.h"

#include "platform/services/DesktopAdService.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/WebStoreReview.h"

namespace OrcaWorks::Platform {

namespace {
struct Services {
    std::unique_ptr<IAdService> ads = std::make_unique<DesktopAdService>();
    std::unique_ptr<IAnalyticsService> analytics = std::make_unique<JsonLinesAnalytics>();
    std::unique_ptr<IStoreReview> storeReview = std::make_unique<WebStoreReview>("");
};

Services& Current() { return Engine::Current().State<Services>(); }
}  // namespace

IAdService& PublisherServices::Ads() { return *Current().ads; }
IAnalyticsService& PublisherServices::Analytics() { return *Current().analytics; }
IStoreReview& PublisherServices::StoreReview() { return *Current().storeReview; }

void PublisherServices::SetAds(std::unique_ptr<IAdService> service) {
    // A null service is ignored and the present one stays, so the getters can dereference without
    // a check.
    if (service) Current().ads = std::move(service);
}
void PublisherServices::SetAnalytics(std::unique_ptr<IAnalyticsService> service) {
    if (service) Current().analytics = std::move(service);
}
void PublisherServices::SetStoreReview(std::unique_ptr<IStoreReview> service) {
    if (service) Current().storeReview = std::move(service);
}

}  // namespace OrcaWorks::Platform
