/*
 * Checks the bomb a character carries, from its countdown to the failed game. The count drops when
 * another character's move begins; at zero the bomb is armed, and the next move to end sets it
 * off. It then swells in game time, swaps its model for particles and reports the failure after
 * half a second of real time. Some tests let characters really walk and others raise
 * CharacterMoveEvent by hand to fix the order of events. BombJournal notes the frames of walk ends
 * and explosions, so both can be compared exactly.
 */
#include "elements/Bomb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementFixture.h"
#include "board/CharacterMoveEvent.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameStateSystem.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::TrailKnot::LevelElements {
namespace {

using Characters::CharacterMoveEvent;
using Characters::CharacterMoveStatus;
using Content::CharacterTemplateParts;
using Content::ElementVisualParts;
using Platform::Color;
using Platform::Time;

// The frames in which walks ended and bombs went off.
class BombJournal {
public:
    // Kept apart from construction because the journal is a member of the fixture and exists
    // before ElementFixture::SetUp has run.
    void Listen() {
        subscriptions.Add(this, &BombJournal::OnMove);
        subscriptions.Add(this, &BombJournal::OnExplode);
    }

    std::vector<int> moveEnds;
    std::vector<int> explosions;

private:
    void OnMove(const CharacterMoveEvent& e) {
        // Failed moves that end are not noted here, so moveEnds counts completed walks.
        if (e.GetCharacterMoveStatus() == CharacterMoveStatus::SuccessMoveEnd) moveEnds.push_back(Time::FrameCount());
    }
    void OnExplode(const BombExplodeTriggerEvent& /*e*/) { explosions.push_back(Time::FrameCount()); }
    // Declared last and so destroyed first, while the vectors its handlers write to still exist.
    Systems::EventSubscriptions subscriptions;
};

class BombTest : public Testing::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        journal.Listen();
        states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    }

    // The character must have been given a bomb part, since the result of the search is used
    // without a check.
    static Bomb& BombOf(const Character& character) {
        return *character.GetGameObject().Find(CharacterTemplateParts::BOMB)->GetComponent<Bomb>();
    }
    static Platform::GameObject& BombPart(const Character& character, const char* part) {
        return Part(character, CharacterTemplateParts::BOMB, part);
    }
    static Platform::TextLabel3D& Label(const Character& character) {
        return *BombPart(character, ElementVisualParts::BOMB_COUNT).GetComponent<Platform::TextLabel3D>();
    }
    // The frame must lie ahead, as the difference from the current frame is what gets run.
    void RunUntilFrame(int frame) { RunFrames(frame - Time::FrameCount()); }

    BombJournal journal;
    Systems::GameStateSystem* states = nullptr;
};

// The template's swell: from scale 1 up to 1.5 as the count runs out, then to 2 over 0.5 s of game time.
struct ExplosionCase {
    float timeScale;
    // Half a second of game time in frames, at 60 frames a second: 30 at full speed and 60 at half
    // speed.
    int swellFrames;
};

class BombExplosionTest : public BombTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(BombExplosionTest, ThirdOtherMoveArmsTheBombAndItsEndExplodesIt) {
    // The scale is set before anything is placed, so the growing, the walks and the swelling all
    // run under it.
    Time::SetTimeScale(GetParam().timeScale);
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 3);
    Bomb& bomb = BombOf(carrier);
    std::vector<Character*> others;
    for (int i = 1; i <= 3; ++i) others.push_back(&Place(LevelElementType::None, {static_cast<float>(i), 0, 0}));
    EXPECT_TRUE(carrier.IsSelectAvailable());
    EXPECT_EQ(Label(carrier).Text(), "3");

    // Walks of 3, 4 and 5 units at 10 units per second: each ends after the bomb has grown (0.2 s).
    for (int i = 1; i <= 3; ++i) {
        const float x = static_cast<float>(i);
        // The move counts as soon as it is started. No frame runs in this loop, yet the count is
        // at 0 straight after it.
        others[i - 1]->MovePathAsync({{x, 0, 0}, {x, 0, static_cast<float>(2 + i)}}).Forget();
    }
    EXPECT_EQ(bomb.RemainingCount(), 0);
    EXPECT_EQ(Label(carrier).Text(), "0");
    EXPECT_EQ(Label(carrier).TextColor(), Color::Red());
    // 13 frames of game time lie just after the growth, which takes 12, and before the first walk
    // ends at 0.3 s, or 18 frames. At half speed that makes 26 frames.
    RunFrames(static_cast<int>(13 / GetParam().timeScale));
    EXPECT_NEAR(bomb.GetTransform().LocalScale().x, 1.5f, 1e-4f) << "the count has run out: full size";
    EXPECT_TRUE(journal.explosions.empty()) << "armed, waiting for a move to end";
    EXPECT_FALSE(bomb.IsExploded());

    while (journal.moveEnds.empty() && Time::FrameCount() < 200) RunFrames(1);
    ASSERT_EQ(journal.moveEnds.size(), 1u);
    const int explodedAt = journal.moveEnds[0];
    // The explosion falls in the very frame in which the first walk ended, not in the one after
    // it.
    EXPECT_EQ(journal.explosions, std::vector<int>{explodedAt});
    EXPECT_TRUE(bomb.IsExploded());
    EXPECT_FALSE(BombPart(carrier, ElementVisualParts::BOMB_COUNT).IsActiveSelf());

    const int swollenAt = explodedAt + GetParam().swellFrames;
    // Stopping one frame early and then stepping once fixes the end of the swell to a single
    // frame.
    RunUntilFrame(swollenAt - 1);
    EXPECT_TRUE(BombPart(carrier, ElementVisualParts::BOMB_MODEL).IsActiveSelf());
    RunFrames(1);
    EXPECT_NEAR(bomb.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_FALSE(BombPart(carrier, ElementVisualParts::BOMB_MODEL).IsActiveSelf());
    EXPECT_TRUE(BombPart(carrier, ElementVisualParts::BOMB_PARTICLE).IsActiveSelf());

    // Half a second of real time, whatever the time scale.
    RunUntilFrame(swollenAt + 29);
    EXPECT_EQ(states->GamesFailed(), 0);
    RunFrames(1);
    EXPECT_EQ(states->GamesFailed(), 1);
    // The walks of 4 and 5 units would have ended well within these frames, so a single entry in
    // moveEnds shows they were stopped. It also gives a second failure time to appear.
    RunFrames(120);
    EXPECT_EQ(states->GamesFailed(), 1);
    EXPECT_EQ(journal.moveEnds.size(), 1u) << "the explosion stopped the other walks";
    EXPECT_EQ(journal.explosions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BombExplosionTest,
                         ::testing::Values(ExplosionCase{1.0f, 30}, ExplosionCase{0.5f, 60}),
                         [](const ::testing::TestParamInfo<ExplosionCase>& tested) {
                             // The scale is written as a percentage, 100 or 50, because a test
                             // name may not contain a decimal point.
                             return "TimeScalePercent" + std::to_string(static_cast<int>(tested.param.timeScale * 100));
                         });

// . . .
// B A C   the bomb B counts A's and C's departures and goes off as the first of their walks ends
TEST_F(BombTest, BoardTakesNoTapAfterTheExplosion) {
    SpawnBoard(3, 2, 3);
    Character& carrier = PutOnCell(0, 0, LevelElementType::Bomb, 2);
    PutOnCell(1, 0);
    PutOnCell(2, 0);
    Tap(1, 0);
    Tap(2, 0);
    // Both taps are counted before any frame runs, so the bomb is armed while the two characters
    // are still walking.
    EXPECT_EQ(BombOf(carrier).RemainingCount(), 0);
    EXPECT_FALSE(board->IsGameEnd());

    while (journal.explosions.empty() && Time::FrameCount() < 200) RunFrames(1);
    ASSERT_EQ(journal.explosions.size(), 1u);
    EXPECT_TRUE(board->IsGameEnd());
    // The carrier itself could still be selected, so the tap that follows is refused because the
    // game has ended and not because of the bomb.
    ASSERT_TRUE(carrier.IsSelectAvailable());
    Tap(0, 0);
    EXPECT_FALSE(carrier.IsMoving());
    EXPECT_EQ(Cell(0, 0)->GetCharacter(), &carrier);
    // Covers the 30 frames of swelling and the 30 of waiting, with some to spare.
    RunFrames(90);
    EXPECT_EQ(states->GamesFailed(), 1);
}

TEST_F(BombTest, CarrierIsSelectableAndItsOwnWalkDoesNotCount) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 1);
    Bomb& bomb = BombOf(carrier);
    EXPECT_TRUE(carrier.IsSelectAvailable());

    // With a single move on the bomb, counting this walk would arm it and the walk's own end would
    // set it off. Two units take 0.2 s, so the 30 frames below see it through.
    carrier.MovePathAsync({{0, 0, 0}, {0, 0, 2}}).Forget();
    EXPECT_EQ(bomb.RemainingCount(), 1);
    RunFrames(30);
    EXPECT_EQ(journal.moveEnds.size(), 1u);
    EXPECT_TRUE(journal.explosions.empty());
    EXPECT_EQ(states->GamesFailed(), 0);
}

// A snake keeps its bomb in the slot it walked into; the bomb left the board with it and is defused.
TEST_F(BombTest, BombWhoseCarrierHasLeftTheBoardCountsNoMore) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 2);
    Character& other = Place(LevelElementType::None, {1, 0, 0});
    Bomb& bomb = BombOf(carrier);
    CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveBegin);
    // From here on the carrier counts as gone, although its own walk ends much later. The other's
    // first move has already taken the count from 2 to 1.
    CharacterMoveEvent::Create(&carrier, CharacterMoveStatus::SuccessMoveBegin);
    CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveEnd);
    EXPECT_TRUE(bomb.IsCarrierGone());
    // One more counted move would arm the bomb and its end would explode it; three rounds leave
    // the count at 1.
    for (int i = 0; i < 3; ++i) {
        CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveBegin);
        CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveEnd);
    }
    CharacterMoveEvent::Create(&carrier, CharacterMoveStatus::SuccessMoveEnd);
    EXPECT_EQ(bomb.RemainingCount(), 1);
    EXPECT_FALSE(bomb.IsExploded());
    RunFrames(90);
    EXPECT_TRUE(journal.explosions.empty());
    EXPECT_EQ(states->GamesFailed(), 0);
}

// Failed moves count like successful ones; once the bomb has gone off nothing counts any more.
TEST_F(BombTest, FailedMovesCountAndTheBombExplodesOnlyOnce) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 2);
    Character& other = Place(LevelElementType::None, {1, 0, 0});
    Bomb& bomb = BombOf(carrier);
    const auto move = [&other](CharacterMoveStatus status) { CharacterMoveEvent::Create(&other, status); };

    move(CharacterMoveStatus::FailMoveBegin);
    // The middle of a failed move takes nothing off: begin and middle together bring the count
    // from 2 to 1.
    move(CharacterMoveStatus::FailMoveMiddle);
    EXPECT_EQ(bomb.RemainingCount(), 1);
    move(CharacterMoveStatus::FailMoveEnd);
    EXPECT_FALSE(bomb.IsExploded()) << "a move that ends with moves left";
    move(CharacterMoveStatus::SuccessMoveBegin);
    EXPECT_EQ(bomb.RemainingCount(), 0);
    // A failed end sets the armed bomb off just as a successful one does.
    move(CharacterMoveStatus::FailMoveEnd);
    EXPECT_EQ(journal.explosions.size(), 1u);

    move(CharacterMoveStatus::SuccessMoveBegin);
    move(CharacterMoveStatus::SuccessMoveEnd);
    // The count stays at 0 and does not go negative when moves go on after the explosion.
    EXPECT_EQ(bomb.RemainingCount(), 0);
    EXPECT_EQ(journal.explosions.size(), 1u);
}

TEST_F(BombTest, LabelShadesToRedAndPulsesFromTheLastMove) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 4);
    Character& other = Place(LevelElementType::None, {1, 0, 0});
    Bomb& bomb = BombOf(carrier);
    Platform::TextLabel3D& label = Label(carrier);
    const struct {
        const char* text;
        // The part of the moves that is left: 3 of 4 gives 0.75, so white turns to red in equal
        // steps.
        float greenAndBlue;
    } counts[] = {{"4", 1.0f}, {"3", 0.75f}, {"2", 0.5f}, {"1", 0.25f}, {"0", 0.0f}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        // The first row is the state before any move, so nothing is sent for it.
        if (std::string(c.text) != "4") CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveBegin);
        EXPECT_EQ(label.Text(), c.text);
        EXPECT_EQ(label.TextColor(), (Color{1.0f, c.greenAndBlue, c.greenAndBlue, 1.0f}));
        // Six frames are enough for a pulse to have left scale 1 and too few for it to reach its
        // peak, which is why both limits below are strict.
        RunFrames(6);
        const float labelScale = label.GetTransform().LocalScale().x;
        if (bomb.RemainingCount() > 1) {
            EXPECT_EQ(labelScale, 1.0f);
        } else {
            EXPECT_GT(labelScale, 1.0f);
            EXPECT_LT(labelScale, Bomb::PULSE_SCALE);
        }
        // Together with the 6 frames above this passes the 12 frames of growth. A growth tween
        // still running at the end would be counted by Kill as well.
        RunFrames(10);  // the grow tween is over
    }
    EXPECT_EQ(Platform::TweenManager::Current().Kill(&bomb), 2) << "a pulse at 1 and another at 0, both endless";
}

TEST_F(BombTest, HidingTheBombCancelsItsPendingFailure) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 1);
    Character& other = Place(LevelElementType::None, {1, 0, 0});
    CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveBegin);
    CharacterMoveEvent::Create(&other, CharacterMoveStatus::SuccessMoveEnd);
    // The swell takes 30 frames, so after 31 the particles are on and the failure is due about
    // half a second later.
    RunFrames(31);
    ASSERT_TRUE(BombPart(carrier, ElementVisualParts::BOMB_PARTICLE).IsActiveSelf()) << "swollen, failure pending";

    carrier.ChangeLevelElement(LevelElementType::None);
    // Twice the waiting time, so a failure that was still pending would have been reported by now.
    RunFrames(60);
    EXPECT_EQ(states->GamesFailed(), 0);
}

TEST_F(BombTest, TurnCountBelowOneCountsOneMove) {
    Character& carrier = Place(LevelElementType::Bomb, {0, 0, 0}, 0);
    // A count of 0 is reported as an error and raised to 1, so the bomb still gets a countdown.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Bomb turn count 0 is below 1; the bomb counts 1 move"));
    EXPECT_EQ(BombOf(carrier).TurnCount(), 1);
    EXPECT_EQ(Label(carrier).Text(), "1");
    // The colour follows the share that is left and not the number: 1 of 1 is white, while 1 of 4
    // is nearly red.
    EXPECT_EQ(Label(carrier).TextColor(), Color::White());
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::LevelElements
