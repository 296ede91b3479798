/*
 * Runs the publishing start-up once and checks what it leaves behind: a registered bridge, the
 * given remote settings and product addresses, a review service pointing at the product's page and
 * a rating handler in the scene. The registry has to be created first, since start-up works on its
 * systems.
 */
#include "publishing/GamePublishing.h"

#include <gtest/gtest.h>

#include "framework/Orca.h"
#include "platform/services/LoggedWebPageOpener.h"
#include "platform/services/PublisherServices.h"
#include "platform/services/WebPage.h"
#include "publishing/FrameworkSystem.h"
#include "publishing/ProductSettings.h"
#include "publishing/RateUsHandler.h"
#include "publishing/RemoteConfigurationSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

class GamePublishingTest : public Testing::FrameworkTest {};

TEST_F(GamePublishingTest, StartUpTakesTheSettingsAndPutsTheReviewOnTheProductsPage) {
    CreateRegistry();
    GamePublishing::Start({"https://example.com/privacy", "https://example.com/review"}, {.RateUsLevel = 5});
    EXPECT_TRUE(Orca::IsRegistered<FrameworkSystem>());
    EXPECT_EQ(Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel, 5);
    EXPECT_EQ(ProductSettings::Shipped().privacyPolicyUrl, "https://example.com/privacy");
    const auto request = Platform::PublisherServices::StoreReview().RequestReviewFlow();
    EXPECT_EQ(request->info.reviewUrl, "https://example.com/review");
    EXPECT_NE(engine().Scenes().FindComponent<RateUsHandler>(), nullptr);
    // Start-up has to get through without a single warning; each offending entry is reported with
    // its text.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Platform::LogLevel::Warning) << entry.message;
}

}  // namespace
}  // namespace OrcaWorks::Systems
