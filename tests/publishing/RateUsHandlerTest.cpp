/*
 * Follows a rating request from the game event to the opened review page: the level decides
 * whether to ask, the review service has to deliver its request, the player answers a pop-up, and
 * only a yes launches the review. The fixture swaps in a logging page opener, so opening a page
 * just adds an entry to a list. Each step takes some frames, so the helpers run frames after
 * sending or answering, and the checks rely on that. Other cases replace the review service to try
 * placeholder pages, failing requests and repeated ones.
 */
#include "publishing/RateUsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/WindowTemplateReader.h"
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
#include "ui/PopUpSystem.h"
#include "ui/RateUsPopUp.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::PublisherServices;

// Must not count as a placeholder address, or the handler would never ask and most cases here
// would fail.
constexpr const char* REVIEW_PAGE = "https://store.trailknot.games/review";

// A review service whose request completes after a few frames with a chosen error.
class SlowFailingReview : public Platform::IStoreReview {
public:
    // Handed out as it is by RequestReviewFlow, so a test completes the handler's pending request
    // by changing this object.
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
        PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(REVIEW_PAGE));
        auto logged = std::make_unique<Platform::LoggedWebPageOpener>();
        // Kept before ownership moves to WebPage, so the tests can still read the list of opened
        // pages.
        browser = logged.get();
        Platform::WebPage::SetOpener(std::move(logged));
        CreateRegistry();
        handlerObject = Platform::GameObject::Create("Publishing");
        handlerObject->AddComponent<RateUsHandler>();
        // What start-up puts in place for the question: the main canvas and the pop-up's template.
        const auto shipped = [](const char* file) {
            return TrailKnot::Content::WindowTemplateReader::Load(
                std::string(TRAILKNOT_SOURCE_DIR "/content/windows/") + file);
        };
        // Templates go in before the main canvas is created from them on the line after next.
        Orca::GetSystem<UI::WindowSystem>()->SetWindowTemplates({shipped("static_main.json")});
        Orca::GetSystem<UI::PopUpSystem>()->SetPopupTemplates({shipped("rate_us.json")});
        Orca::GetSystem<UI::WindowSystem>()->ForceGet<UI::StaticMainCanvas>();
        RunFrames(1);
    }
    // The question on show, once it has grown in; null when none was asked.
    UI::RateUsPopUp* Question() {
        // Gives the request time to come through and the pop-up time to finish appearing. Every
        // call therefore moves the game on by 30 frames, even when the result is null.
        RunFrames(30);
        UI::RateUsPopUp* question = Orca::GetSystem<UI::PopUpSystem>()->Get<UI::RateUsPopUp>();
        return question != nullptr && question->IsVisible() ? question : nullptr;
    }
    // Answers the question on show (yes: the rate button) and lets the review run.
    void Answer(bool rate) {
        UI::RateUsPopUp* question = Question();
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(question, nullptr) << "the player is asked first";
        if (rate)
            question->_Rate();
        else
            question->_NotNow();
        RunFrames(3);
    }
    void RequestAtHighestLevel(int highest) {
        // The level has to be set first, because the handler compares it when the event arrives.
        Orca::GetSystem<LevelSystem>()->SetLevelIndex(highest);
        EventManager::Send(RequestRateUsEvent::Create());
        RunFrames(3);
    }
    Platform::LoggedWebPageOpener* browser = nullptr;
    Platform::GameObject* handlerObject = nullptr;
};

TEST_F(RateUsHandlerTest, OnlyThePlayerJustPastTheReviewLevelIsAsked) {
    // Asking needs a highest level exactly one past the configured review level. Here that is 3,
    // so 2 and 1 come too early and 4 too late.
    for (int highest : {2, 4, 1}) RequestAtHighestLevel(highest);
    EXPECT_EQ(Question(), nullptr);
    RequestAtHighestLevel(3);
    Answer(true);
    EXPECT_EQ(browser->Opened(), std::vector<std::string>{REVIEW_PAGE});

    Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel = 5;
    // With the review level at 5 the matching number would be 6, so the 3 that worked before no
    // longer does.
    RequestAtHighestLevel(3);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(browser->Opened().size(), 1u);

    // The largest level the configuration allows: one past it does not wrap round to the smallest number.
    Orca::GetSystem<RemoteConfigurationSystem>()->RateUsLevel = std::numeric_limits<int>::max();
    RequestAtHighestLevel(std::numeric_limits<int>::min());
    EXPECT_EQ(browser->Opened().size(), 1u);
}

TEST_F(RateUsHandlerTest, OnlyAYesOpensTheReviewPage) {
    RequestAtHighestLevel(3);
    Answer(false);
    EXPECT_TRUE(browser->Opened().empty());
    EXPECT_EQ(log.Count("Store review: the player did not want to rate the game now."), 1);
    // A tap beside the panel answers no as well.
    handlerObject->GetComponent<RateUsHandler>()->TryToShow();
    UI::RateUsPopUp* question = Question();
    ASSERT_NE(question, nullptr);
    question->OnBackgroundTap();
    RunFrames(3);
    EXPECT_TRUE(browser->Opened().empty());
    EXPECT_EQ(Orca::GetSystem<UI::PopUpSystem>()->Get<UI::RateUsPopUp>(), nullptr) << "the question is gone";
}

TEST_F(RateUsHandlerTest, APlaceholderOrMissingReviewPageIsNeverAskedAbout) {
    // Covers a subdomain, capital letters with a port, a reserved top-level domain, and a user
    // name in front of the host.
    for (const char* page : {"https://trailknot.example.com/review", "http://EXAMPLE.org:8080/x", "https://a.test/",
                             "https://user@review.example/", ""}) {
        SCOPED_TRACE(page);
        PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(page));
        RequestAtHighestLevel(3);
        EXPECT_EQ(Question(), nullptr);
    }
    EXPECT_TRUE(browser->Opened().empty());
    // These hosts merely resemble the reserved names: "examples.com" and "example.company" share
    // their beginning but are different domains, so comparing prefixes would be wrong.
    for (const char* real : {REVIEW_PAGE, "https://examples.com/", "https://example.company/"})
        EXPECT_FALSE(RateUsHandler::IsPlaceholderAddress(real)) << real;
}

TEST_F(RateUsHandlerTest, TheStoreReviewIsAskedOnceHoweverOftenItIsRequested) {
    RequestAtHighestLevel(3);
    Answer(true);
    RequestAtHighestLevel(3);
    Answer(true);
    handlerObject->GetComponent<RateUsHandler>()->TryToShow();
    // The question still appears each time; what happens once is the opening of the page. Three
    // yeses give one opened page and two log lines.
    Answer(true);
    EXPECT_EQ(browser->Opened().size(), 1u);
    EXPECT_EQ(log.Count("Store review: the player has been asked before; nothing is shown."), 2);
}

TEST_F(RateUsHandlerTest, AWinPastTheReviewLevelAsksForTheReviewAFrameLater) {
    handlerObject->AddComponent<RateUsRequester>();
    // Set to 2 because the win itself raises the number to 3, the level at which the question is
    // due.
    Orca::GetSystem<LevelSystem>()->SetLevelIndex(2);
    EventManager::Send(GameWonEvent::Create(nullptr));  // the level system counts it: highest is 3
    // Checked before any frame has run: sending the win must not open the question by itself.
    // Answer() then runs the frames it needs.
    EXPECT_EQ(Orca::GetSystem<UI::PopUpSystem>()->Get<UI::RateUsPopUp>(), nullptr);
    Answer(true);
    EXPECT_EQ(browser->Opened().size(), 1u);
}

TEST_F(RateUsHandlerTest, AFailingReviewRequestIsLoggedAndNotLaunched) {
    auto review = std::make_unique<SlowFailingReview>();
    // Taken before the move, so the test can still complete the request and count the launches.
    SlowFailingReview& slow = *review;
    PublisherServices::SetStoreReview(std::move(review));
    // No question is answered in this test: the handler asks the service for its request first, so
    // a failure there shows up without the player.
    handlerObject->GetComponent<RateUsHandler>()->TryToShow();
    RunFrames(5);
    EXPECT_TRUE(std::none_of(log.Entries().begin(), log.Entries().end(), [](const Platform::LogEntry& entry) {
        return entry.level == Platform::LogLevel::Error;
    })) << "still waiting";
    // The error is filled in before the request is marked done, and both happen between two
    // frames, so the handler sees the finished state as a whole.
    slow.request->error = Platform::ReviewErrorCode::PlayStoreNotFound;
    slow.request->isDone = true;
    RunFrames(1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error while getting review flow: PlayStoreNotFound"));
    EXPECT_EQ(slow.launches, 0);
}

TEST_F(RateUsHandlerTest, WithoutAReviewPageTheRequestErrorIsLogged) {
    PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(""));
    RequestAtHighestLevel(3);
    // The request fails before any question could be put, so the error is logged without an answer
    // from the player.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error while getting review flow: NoReviewPage"));
}

}  // namespace
}  // namespace OrcaWorks::Systems
