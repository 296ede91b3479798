/*
 * Exercises the review flow against a data directory redirected to a temporary one, with an opener
 * whose list of opened addresses the tests read back. A review is requested first, and the info
 * from that request is then handed to the launch calls. The override is set before any review
 * object exists and is cleared before the engine fixture is torn down.
 */
#include "platform/services/WebStoreReview.h"

#include <gtest/gtest.h>

#include "platform/services/LoggedWebPageOpener.h"
#include "platform/services/WebPage.h"
#include "platform/storage/DataDirectory.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class WebStoreReviewTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataDirectory::SetOverride(TempDir().string());
        opener = InstallLoggedOpener();
    }
    void TearDown() override {
        DataDirectory::ClearOverride();
        EngineTest::TearDown();
    }
    static LoggedWebPageOpener* InstallLoggedOpener() {
        auto logged = std::make_unique<LoggedWebPageOpener>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
        LoggedWebPageOpener* installed = logged.get();
        WebPage::SetOpener(std::move(logged));
        return installed;
    }
    // Not owned: WebPage receives the unique_ptr. After the engine reset the test reads the newly
    // installed opener instead of this one.
    LoggedWebPageOpener* opener = nullptr;
};

TEST_F(WebStoreReviewTest, TheReviewPageOpensOncePerPlayerEvenAcrossRestarts) {
    WebStoreReview review("https://example.com/review");
    const auto request = review.RequestReviewFlow();
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->error, ReviewErrorCode::NoError);
    EXPECT_EQ(review.LaunchReviewFlow(request->info)->error, ReviewErrorCode::NoError);
    // The second launch also reports NoError although no page opens, so the error code does not
    // tell a caller whether the player saw the page.
    EXPECT_EQ(review.LaunchReviewFlow(request->info)->error, ReviewErrorCode::NoError);
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://example.com/review"});
    Engine::Reset();  // a restart reads the stored answer back
    LoggedWebPageOpener* afterRestart = InstallLoggedOpener();
    EXPECT_EQ(WebStoreReview("https://example.com/review").LaunchReviewFlow(request->info)->error,
              ReviewErrorCode::NoError);
    EXPECT_TRUE(afterRestart->Opened().empty());
}

TEST_F(WebStoreReviewTest, WithoutAReviewPageTheRequestFails) {
    EXPECT_EQ(WebStoreReview("").RequestReviewFlow()->error, ReviewErrorCode::NoReviewPage);
    EXPECT_EQ(ReviewErrorName(ReviewErrorCode::NoReviewPage), "NoReviewPage");
}

}  // namespace
}  // namespace OrcaWorks::Platform
