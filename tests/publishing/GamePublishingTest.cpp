/*
 * Runs the publishing start-up against the real content folder and checks what it leaves behind: a
 * registered system, the remote configuration, a review service with the product's page and a
 * handler in the scene.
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

class GamePublishingTest : public Testing::FrameworkTest {
protected:
    void TearDown() override {
        // Start-up installs services in static state, so they are dropped before the next test.
        Platform::PublisherServices::Reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(GamePublishingTest, StartUpReadsTheShippedSettingsAndPutsTheReviewOnTheProductsPage) {
    // The registry has to exist before Start, which adds systems to it.
    CreateRegistry();
    GamePublishing::Start(std::string(TRAILKNOT_SOURCE_DIR) + "/content");
    EXPECT_TRUE(Orca::IsRegistered<FrameworkSystem>());
    EXPECT_EQ(Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel, 2);
    const auto request = Platform::PublisherServices::StoreReview().RequestReviewFlow();
    EXPECT_EQ(request->info.reviewUrl, ProductSettings::Shipped().storeReviewUrl);
    // The handler is looked for in the scenes because Start creates it and returns no reference to
    // it.
    EXPECT_NE(engine().Scenes().FindComponent<RateUsHandler>(), nullptr);
    // Walks the whole log, so a warning from any step of start-up fails the test and prints its
    // text.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Platform::LogLevel::Warning) << entry.message;
}

}  // namespace
}  // namespace OrcaWorks::Systems
