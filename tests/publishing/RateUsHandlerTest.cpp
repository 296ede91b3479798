#include "publishing/RateUsHandler.h"

#include <gtest/gtest.h>

#include <limits>

#include "flow/GameWonEvent.h"
#include "flow/LevelSystem.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/services/LoggedWebPageOpener.h"
#include "platform/services/PublisherServices.h"
#include "platform/services/WebPage.h"
#include "platform/services/WebStoreReview.h"
#include "publishing/RateUsRequester.h"
#include "publishing/RemoteConfigurationSystem.h"
#include "publishing/RequestRateUsEvent.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::PublisherServices;

// A review service whose request completes after a few frames with a chosen error.
class SlowFailingReview : public Platform::IStoreReview {
public:
    std::shared_ptr<Platform::ReviewOperation> request = std::make_shared<Platform::ReviewOperation>();
    int launches = 0;
    std::shared_ptr<const Platform::ReviewOperation> RequestReviewFlow() override { return request; }
    std::shared_ptr<const Platform::ReviewOperation> LaunchReviewFlow(const Platform::ReviewInfo&) override {
        ++launches;
        auto done = std::make_shared<Platform::ReviewOperation>();
        done->isDone = true;
        return done;
    }
};

class RateUsHandlerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>("https://example.com/review"));
        auto logged = std::make_unique<Platform::LoggedWebPageOpener>();
        browser = logged.get();
        Platform::WebPage::SetOpener(std::move(logged));
        CreateRegistry();
        handlerObject = Platform::GameObject::Create("Publishing");
        handlerObject->AddComponent<RateUsHandler>();
    }
    void RequestAtHighestLevel(int highest) {
        Orca::GetSystem<LevelSystem>()->SetLevelIndex(highest);
        EventManager::Send(RequestRateUsEvent::Create());
        RunFrames(3);
    }
    Platform::LoggedWebPageOpener* browser = nullptr;
    Platform::GameObject* handlerObject = nullptr;
};

TEST_F(RateUsHandlerTest, OnlyThePlayerJustPastTheReviewLevelIsAsked) {
    for (int highest : {2, 4, 1}) RequestAtHighestLevel(highest);
    EXPECT_TRUE(browser->Opened().empty());
    RequestAtHighestLevel(3);
    EXPECT_EQ(browser->Opened(), std::vector<std::string>{"https://example.com/review"});

    Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel = 5;
    RequestAtHighestLevel(3);
    EXPECT_EQ(browser->Opened().size(), 1u);

    // The largest level the configuration allows: one past it does not wrap round to the smallest number.
    Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel = std::numeric_limits<int>::max();
    RequestAtHighestLevel(std::numeric_limits<int>::min());
    EXPECT_EQ(browser->Opened().size(), 1u);
}

TEST_F(RateUsHandlerTest, TheStoreReviewIsAskedOnceHoweverOftenItIsRequested) {
    RequestAtHighestLevel(3);
    RequestAtHighestLevel(3);
    handlerObject->GetComponent<RateUsHandler>()->TryToShow();
    RunFrames(3);
    EXPECT_EQ(browser->Opened().size(), 1u);
    EXPECT_EQ(log.Count("Store review: the player has been asked before; nothing is shown."), 2);
}

TEST_F(RateUsHandlerTest, AWinPastTheReviewLevelAsksForTheReviewAFrameLater) {
    handlerObject->AddComponent<RateUsRequester>();
    Orca::GetSystem<LevelSystem>()->SetLevelIndex(2);
    EventManager::Send(GameWonEvent::Create(nullptr));  // the level system counts it: highest is 3
    EXPECT_TRUE(browser->Opened().empty());
    RunFrames(2);
    EXPECT_EQ(browser->Opened().size(), 1u);
}

TEST_F(RateUsHandlerTest, AFailingReviewRequestIsLoggedAndNotLaunched) {
    auto review = std::make_unique<SlowFailingReview>();
    SlowFailingReview& slow = *review;
    PublisherServices::SetStoreReview(std::move(review));
    handlerObject->GetComponent<RateUsHandler>()->TryToShow();
    RunFrames(5);
    EXPECT_TRUE(log.Entries().empty()) << "still waiting";
    slow.request->error = Platform::ReviewErrorCode::PlayStoreNotFound;
    slow.request->isDone = true;
    RunFrames(1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error while getting review flow: PlayStoreNotFound"));
    EXPECT_EQ(slow.launches, 0);
}

TEST_F(RateUsHandlerTest, WithoutAReviewPageTheRequestErrorIsLogged) {
    PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(""));
    RequestAtHighestLevel(3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error while getting review flow: NoReviewPage"));
}

}  // namespace
}  // namespace OrcaWorks::Systems
