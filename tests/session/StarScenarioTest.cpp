// Stars in play, driven through the real input path on a small board whose walks drop stars across empty
// cells: what collects them, what never does, and that each counts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/InputController.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/UIImage.h"
#include "rewards/CurrencySystem.h"
#include "rewards/StarCollectEvent.h"
#include "rewards/StarCollector.h"
#include "rewards/StarPoolController.h"
#include "services/GamePlayPoolSystem.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"
#include "ui/TextFeedback.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using namespace Platform;

// Plays one small level in a live session and counts the star events it hears. The tests act only
// through queued touches, ticks and the pool, then compare the events with the gold and the stars'
// own state.
class StarScenarioTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        level = Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/stars.json");
        session = std::make_unique<GameSession>(std::vector{level.data}, 1);
        session->LoadLevel(0);
        // A fatal failure here makes gtest skip the test body, so the tests can count on a board
        // that is ready.
        ASSERT_TRUE(session->RunUntilReady());
        // Subscribed last, so nothing raised while the level loads is counted.
        subscriptions.Add(this, &StarScenarioTest::OnStarCollect);
    }
    // The reverse of SetUp: the handler goes first, so that nothing raised while the session is
    // torn down reaches the fixture, and the framework goes last, after the session that runs on
    // it.
    void TearDown() override {
        subscriptions.Clear();
        session.reset();
        FrameworkTest::TearDown();
    }
    // The counter takes every event, the set each star once. A star reported twice shows as a
    // counter ahead of the set.
    void OnStarCollect(const StarCollectEvent& e) {
        ++collectEvents;
        collected.insert(e.GetStar());
    }

    Vector2 CellPoint(int x, int y) const {
        return session->ScreenPointOfCell(*session->Board()->GetGridElements().at({x, y}).Get());
    }
    // Projected anew at each call from where the sprite is now; the depth is dropped, as touches
    // are flat.
    Vector2 StarPoint(const Star& star) const {
        const Vector3 screen = session->MainCamera().WorldToScreenPoint(star.SpritePosition());
        return {screen.x, screen.y};
    }
    // Press and release get a frame each, so the press is handled before the release is queued.
    void Tap(Vector2 point, int pointer = 0) {
        TouchInput::Current().QueuePointerDown(pointer, point);
        session->Tick();
        TouchInput::Current().QueuePointerUp(pointer, point);
        session->Tick();
    }
    // Counts 60 ticks to the second and cuts off the rest: 1.5 gives 90 ticks.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->Tick();
    }
    static StarPoolController& Pool() {
        return *Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>()->GetPoolManager<StarPoolController>();
    }
    // A spawned star whose sprite is hidden is left out, so the list holds what a player could
    // still see. It is a snapshot: the stars belong to the pool and may go back to it at the next
    // tick.
    static std::vector<Star*> VisibleStars() {
        std::vector<Star*> stars;
        for (const Ref<Star>& star : Pool().SpawnedObjects())
            if (star && star->IsSpriteVisible()) stars.push_back(star.Get());
        return stars;
    }
    static double Gold() {
        return Systems::Orca::GetSystem<Currencies::CurrencySystem>()->GetCurrency("GOLD")->Currency();
    }
    // The first character's walk up its column, leaving stars behind it.
    void WalkFirstColumn() {
        Tap(CellPoint(0, 0));
        Seconds(1.5);
        ASSERT_FALSE(VisibleStars().empty());
    }

    Content::LoadedLevel level;
    std::unique_ptr<GameSession> session;
    // Compared with the set below to tell repeated events from several stars; a pooled star
    // collected, reused and collected again adds two here and one there.
    int collectEvents = 0;
    std::set<const Star*> collected;

private:
    Systems::EventSubscriptions subscriptions;
};

// Both fingers go down at the same point before a single tick, so both presses are handled in one
// frame and compete for the same star.
TEST_F(StarScenarioTest, AStarPressedByTwoFingersInOneFrameCountsOnce) {
    WalkFirstColumn();
    Star* star = VisibleStars().front();
    const Vector2 point = StarPoint(*star);
    const double before = Gold();
    TouchInput::Current().QueuePointerDown(0, point);
    TouchInput::Current().QueuePointerDown(1, point);
    session->Tick();
    ASSERT_TRUE(collected.count(star) == 1);
    // One press may reach several stars lying close together, so the count is held against the
    // distinct stars and not against 1.
    EXPECT_EQ(collectEvents, static_cast<int>(collected.size())) << "each star within reach once";
    EXPECT_DOUBLE_EQ(Gold(), before + collectEvents);
    // A collect event for a star already back in the pool adds nothing.
    StarCollectEvent::Create(star);
    // The gold is measured by the set this time, which does not grow for a star it already holds,
    // whereas the counter takes in the repeated event too.
    EXPECT_DOUBLE_EQ(Gold(), before + static_cast<double>(collected.size()));
}

TEST_F(StarScenarioTest, ACollectedStarComesBackFromThePoolVisibleAndUncollected) {
    WalkFirstColumn();
    // Held by a Ref, as the star is looked at again after it has been collected.
    const Ref<Star> taken(VisibleStars().front());
    Tap(StarPoint(*taken));
    EXPECT_FALSE(PoolManager::IsSpawned(&taken->GetGameObject()));
    EXPECT_TRUE(taken->Collected() || !taken->GetGameObject().IsActiveSelf());
    Star* again = Pool().Get({0, 0, 0});  // as the next walk takes it
    // Without this the checks below could pass on a star that was never used. It asks for any
    // collected star, not `taken` itself, since the tap may have reached more than one.
    EXPECT_EQ(collected.count(again), 1u) << "the pool hands a collected star out again";
    EXPECT_TRUE(again->IsSpriteVisible());
    EXPECT_FALSE(again->Collected());
    // The star is in the set already, so only the counter can show that it was collected a second
    // time.
    const int before = collectEvents;
    Tap(StarPoint(*again));
    EXPECT_EQ(collectEvents, before + 1) << "and it can be collected again";
}

// Two halves on one board: a tap on a character with a star beneath it, then a sweep that starts
// on a cell the first character has left.
TEST_F(StarScenarioTest, APressOnACharacterIsTheCharactersAndASweepTakesEveryStarItPasses) {
    WalkFirstColumn();
    // A star lying under a character, as when a pipe drops one onto a walked cell.
    Characters::Character* character = session->Board()->GetGridElements().at({1, 0})->GetCharacter();
    ASSERT_NE(character, nullptr);
    // The pool places the star exactly at the character, so the one press point is over both.
    Star* underneath = Pool().Get(character->GetTransform().Position());
    Tap(CellPoint(1, 0));
    EXPECT_EQ(collectEvents, 0) << "the press went to the character";
    EXPECT_TRUE(character->IsMoving());
    EXPECT_FALSE(underneath->Collected());

    // Taken after the tap, so the star left beneath the character is counted among those lying.
    const std::size_t lying = VisibleStars().size();
    const double before = Gold();
    // Press beside the board's left column and sweep along its top row to the right edge.
    TouchInput::Current().QueuePointerDown(0, CellPoint(0, 1));
    session->Tick();
    // Each point gets its own tick, so the finger moves in four steps: up to the top row, along it
    // in two, and from (2, 2) back down to (1, 0).
    for (const Vector2 point : {CellPoint(0, 2), CellPoint(1, 2), CellPoint(2, 2), CellPoint(1, 0)}) {
        TouchInput::Current().QueuePointerMove(0, point);
        session->Tick();
    }
    TouchInput::Current().QueuePointerUp(0, CellPoint(1, 0));
    session->Tick();
    // How many stars the path meets depends on where the walk dropped them, so only a lower bound
    // is asked, while the gold must match the count exactly.
    EXPECT_GE(collectEvents, 2);
    EXPECT_DOUBLE_EQ(Gold(), before + collectEvents);
    EXPECT_LT(VisibleStars().size(), lying);
}

// The bus calls the newest handler first; a press must take the same whichever component was enabled last.
class PressOrderTest : public StarScenarioTest, public ::testing::WithParamInterface<bool> {};

// The same press as in the test before, run once for each order in which the two listeners can be
// enabled.
TEST_P(PressOrderTest, APressOnACharacterIsItsTapAndTakesNoStarBeneathItWhicheverListenerWasEnabledLast) {
    WalkFirstColumn();
    Component* input = Engine::Current().Scenes().FindComponent<Inputs::InputController>();
    Component* stars = Engine::Current().Scenes().FindComponent<StarCollector>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(stars, nullptr);
    // Both are switched off first, so that switching them on again sets their order afresh,
    // whatever it was after loading.
    input->SetEnabled(false);
    stars->SetEnabled(false);
    // With true the star collector is enabled first and the input controller last, which makes the
    // input controller the newest handler; with false it is the other way round.
    const bool inputLast = GetParam();
    (inputLast ? stars : input)->SetEnabled(true);
    (inputLast ? input : stars)->SetEnabled(true);

    Characters::Character* character = session->Board()->GetGridElements().at({1, 0})->GetCharacter();
    ASSERT_NE(character, nullptr);
    Star* underneath = Pool().Get(character->GetTransform().Position());
    Tap(CellPoint(1, 0));
    EXPECT_TRUE(character->IsMoving()) << "the press is the character's tap";
    EXPECT_EQ(collectEvents, 0);
    EXPECT_FALSE(underneath->Collected());
}

INSTANTIATE_TEST_SUITE_P(EnabledLast, PressOrderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& order) {
                             return order.param ? "InputController" : "StarCollector";
                         });

// One finger stays down for the whole test: press, shake, sweep, release. What it may collect
// depends on whether it has left the spot where it pressed the character.
TEST_F(StarScenarioTest, AFingerThatPressedACharacterCollectsNothingWhileItShakesThereAndSweepsOnceOff) {
    WalkFirstColumn();
    Characters::Character* character = session->Board()->GetGridElements().at({1, 0})->GetCharacter();
    ASSERT_NE(character, nullptr);
    Star* underneath = Pool().Get(character->GetTransform().Position());
    const Vector2 press = CellPoint(1, 0);
    TouchInput::Current().QueuePointerDown(0, press);
    session->Tick();
    EXPECT_TRUE(character->IsMoving()) << "the press is the character's tap";
    // A finger trembling by 2 px on the spot, while the character walks off and after it has gone.
    for (int frame = 0; frame < 90; ++frame) {
        // The sideways offset changes sign every frame, and the vertical one is set only on every
        // third: (2, 2), (-2, 0), (2, 0), (-2, -2) and so on. So each frame brings a real move of
        // at least 4 px, for 90 frames or 1.5 s.
        const float shake = frame % 2 == 0 ? 2.0f : -2.0f;
        TouchInput::Current().QueuePointerMove(0, press + Vector2{shake, frame % 3 == 0 ? shake : 0.0f});
        session->Tick();
    }
    EXPECT_EQ(collectEvents, 0);
    EXPECT_FALSE(underneath->Collected());

    // Off the character's cell and up the first column: the stars there are swept up, the one beneath is not.
    for (const Vector2 point : {CellPoint(0, 1), CellPoint(0, 2)}) {
        // The finger has not been lifted, so these moves still belong to the press that began on
        // the character.
        TouchInput::Current().QueuePointerMove(0, point);
        session->Tick();
    }
    TouchInput::Current().QueuePointerUp(0, CellPoint(0, 2));
    session->Tick();
    EXPECT_GE(collectEvents, 1);
    // The sweep did collect, so the star beneath is looked for in the set; a bare count could not
    // tell which stars were taken.
    EXPECT_EQ(collected.count(underneath), 0u);
}

// Follows one feedback object through an interrupted life and a full one, to show that the cut
// leaves nothing behind that spoils its next use.
TEST_F(StarScenarioTest, AFeedbackCutShortByALevelUnloadGoesBackToItsPool) {
    WalkFirstColumn();
    Tap(StarPoint(*VisibleStars().front()));
    std::vector<UI::TextFeedback*> shown = Engine::Current().Scenes().FindComponents<UI::TextFeedback>();
    ASSERT_FALSE(shown.empty()) << "a +1 rises where the star was";
    // The Ref outlives the reload, and it can be asked afterwards whether the object still exists.
    const Ref<UI::TextFeedback> feedback(shown.front());
    EXPECT_TRUE(feedback->IsAppearing());
    session->LoadLevel(0);  // a restart while it still wobbles
    ASSERT_TRUE(session->RunUntilReady());
    // Fatal on failure, as the lines below reach through the Ref.
    ASSERT_TRUE(feedback) << "pooled, not destroyed";
    EXPECT_FALSE(PoolManager::IsSpawned(&feedback->GetGameObject()));
    EXPECT_FALSE(feedback->IsAppearing());
    EXPECT_FALSE(feedback->GetGameObject().IsActiveSelf());

    // The next level's first star takes the same feedback again, whole: it plays to its end and goes back.
    WalkFirstColumn();
    Tap(StarPoint(*VisibleStars().front()));
    // The same object is checked, not just some feedback: it must have been taken from the pool
    // again.
    EXPECT_TRUE(PoolManager::IsSpawned(&feedback->GetGameObject()));
    EXPECT_EQ(feedback->Text(), "+1");
    // 90 ticks, enough for the feedback to run to its end undisturbed.
    Seconds(1.5);
    EXPECT_FALSE(PoolManager::IsSpawned(&feedback->GetGameObject()));
}

// The contrast of two opaque colours as screens are rated: 1 for the same, 21 for black on white.
double Contrast(Color a, Color b) {
    // Each channel is made linear before weighting, and the weights add up to 1, so black gives 0
    // and white 1. Alpha is ignored, hence the opaque colours asked for above.
    const auto luminance = [](Color c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The brighter one goes on top, so the order of the arguments does not matter. Mid grey (0.5)
    // has a luminance of about 0.214, which against white gives 1.05 / 0.264, or about 3.98.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lays a translucent colour on an opaque one: black with alpha 0.6 over white gives 0.4 in each
// channel. The alpha of `under` is not looked at, and the result is opaque, ready for Contrast.
Color Over(Color top, Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

TEST_F(StarScenarioTest, ThePlusOneReadsOnItsBackingWhateverLiesUnderIt) {
    WalkFirstColumn();
    Tap(StarPoint(*VisibleStars().front()));
    std::vector<UI::TextFeedback*> shown = Engine::Current().Scenes().FindComponents<UI::TextFeedback>();
    ASSERT_FALSE(shown.empty());
    std::vector<Platform::UIImage*> backings;
    shown.front()->GetGameObject().GetComponentsInChildren(backings);
    ASSERT_FALSE(backings.empty()) << "the line stands on a backing";
    // White and black are the extremes: over any other colour each channel of the blend falls
    // between those two.
    for (const Color under : {Color::White(), Color::Black(), Color{0.85f, 0.8f, 0.72f, 1}}) {  // and a board cell
        const Color backing = Over(backings.front()->GetColor(), under);
        // 4.5 to 1 is the usual accessibility minimum for text of normal size.
        EXPECT_GE(Contrast(shown.front()->GetColor(), backing), 4.5);
    }
}

// Holds no session of its own, since the replay runner plays the level.
class StarReplayTest : public Testing::FrameworkTest {};

TEST_F(StarReplayTest, AReplayedSweepCollectsTheStarsAndTheReportCarriesThemAndTheGold) {
    const Content::ReplayFile replay =
        Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/stars.replay.json");
    const nlohmann::json report = ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
    // Fatal on failure, since with an empty list the loop below would check nothing and pass.
    ASSERT_EQ(report["starsCollected"].size(), 4u) << report.dump();
    for (const auto& star : report["starsCollected"]) {
        EXPECT_GE(star["at"].get<double>(), 2.0) << "all during the sweep";
        EXPECT_LT(star["at"].get<double>(), 2.1);
    }
    EXPECT_EQ(report["gold"], 4.0);
    // The third recorded tap is the sweep, and the report must carry all three of its points.
    EXPECT_EQ(report["taps"][2]["sweep"].size(), 3u);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
