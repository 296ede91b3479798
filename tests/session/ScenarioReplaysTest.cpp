// Edge cases of play driven through the whole game: small levels under tests/session/scenarios, played by their
// replays through the real input path, judged by the replay report, by what happened frame by frame, and by the
// game still standing after the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Character.h"
#include "board/CharacterMoveEvent.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/Snake.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "elements/Bomb.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "elements/Cage.h"
#include "elements/DroneController.h"
#include "elements/Pipe.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameReadyEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/GameWonEvent.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "session/ReplayRunner.h"
#include "slots/CustomGameEndEvent.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/EventCount.h"
#include "support/FrameworkTest.h"
#include "ui/NoWayToWinEvent.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Characters::CharacterMoveStatus;
using nlohmann::json;
using Slots::SlotsHandler;

constexpr int FRAMES_PER_SECOND = 60;

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)); }

Platform::Engine& Engine() { return Platform::Engine::Current(); }

SlotsHandler* FindSlots() { return Engine().Scenes().FindComponent<SlotsHandler>(); }

Grids::GridElement* CellAt(int x, int y) {
    return Engine().Scenes().FindComponent<Grids::GridManager>()->GetGridElements().at({x, y}).Get();
}

// What the game did, frame by frame (frames counted from the one in which the level became ready, as the
// report's times are).
class ScenarioWatch {
public:
    struct Move {
        int frame;
        CharacterMoveStatus status;
        const void* character;  // identity only: a base character is gone once its walk has ended
        int type;
        bool waitingFull;  // no waiting slot was free
        int groupIndex;    // the current target group
        bool groupReady;
        bool droneFlying;  // the level's drone was on a flight
    };

    void Attach() {
        subscriptions.Add(this, &ScenarioWatch::OnReady);
        subscriptions.Add(this, &ScenarioWatch::OnMove);
        subscriptions.Add(this, &ScenarioWatch::OnGameEnd);
        subscriptions.Add(this, &ScenarioWatch::OnBomb);
        subscriptions.Add(this, &ScenarioWatch::OnWon);
        subscriptions.Add(this, &ScenarioWatch::OnFailed);
    }
    void Detach() { subscriptions.Clear(); }

    std::vector<Move> moves;
    std::vector<int> gameEnds;  // CustomGameEndEvent: the slots decided
    std::vector<int> bombs;
    std::vector<int> won;
    std::vector<int> failed;

    // The moves of one phase, in order, optionally of one character only.
    std::vector<Move> Of(CharacterMoveStatus status, const void* character = nullptr) const {
        std::vector<Move> found;
        for (const Move& move : moves)
            if (move.status == status && (character == nullptr || move.character == character)) found.push_back(move);
        return found;
    }

private:
    int Frame() const { return Engine().GetClock().frameCount - readyFrame; }
    void OnReady(const Systems::GameReadyEvent&) { readyFrame = Engine().GetClock().frameCount; }
    void OnMove(const Characters::CharacterMoveEvent& e) {
        const SlotsHandler* slots = FindSlots();
        const Slots::TargetSlotsHandler* group = slots->GetTargetSlotsHandler();
        const auto* drone = Engine().Scenes().FindComponent<LevelElements::DroneController>();
        moves.push_back({Frame(), e.GetCharacterMoveStatus(), e.GetCharacter(), e.GetCharacter()->Type(),
                         slots->GetEmptySlot() == nullptr, slots->GetTargetIndex(),
                         group != nullptr && group->IsReady(), drone != nullptr && drone->IsBusy()});
    }
    void OnGameEnd(const Slots::CustomGameEndEvent&) { gameEnds.push_back(Frame()); }
    void OnBomb(const LevelElements::BombExplodeTriggerEvent&) { bombs.push_back(Frame()); }
    void OnWon(const Systems::GameWonEvent&) { won.push_back(Frame()); }
    void OnFailed(const Systems::GameFailedEvent&) { failed.push_back(Frame()); }

    int readyFrame = 0;
    Systems::EventSubscriptions subscriptions;
};

class ScenarioTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        watch.Attach();
    }
    void TearDown() override {
        watch.Detach();
        FrameworkTest::TearDown();
    }

    // Plays tests/session/scenarios/<name>.replay.json on its level; the game stays up afterwards.
    json Play(const std::string& name) {
        const Content::ReplayFile replay =
            Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/" + name + ".replay.json");
        const Content::LoadedLevel level = Content::LevelLoader::Load(replay.levelPath);
        return ReplayRunner::Run(replay, level.data);
    }

    static std::vector<int> StateFrames(const json& report, const std::string& state) {
        std::vector<int> frames;
        for (const json& entry : report["states"])
            if (entry["state"] == state) frames.push_back(Frames(entry["at"].get<double>()));
        return frames;
    }

    static Systems::GameStateSystem& States() { return *Systems::Orca::GetSystem<Systems::GameStateSystem>(); }

    ScenarioWatch watch;
};

// ---- Every scenario: its result and what became of each tap -------------------------------------------------

struct Scenario {
    const char* name;
    const char* result;
    std::vector<std::string> outcomes;
};

void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

class ScenarioReplaysTest : public ScenarioTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioReplaysTest, EndsWithItsResultAndTapOutcomesDecidedOnce) {
    const Scenario& scenario = GetParam();
    const Testing::EventCount<UIs::NoWayToWinEvent> deadEnds;
    const json report = Play(scenario.name);
    EXPECT_EQ(report["result"], std::string(scenario.result)) << report.dump(1);
    if (std::string(scenario.result) == "won") {
        EXPECT_EQ(deadEnds.count, 0) << "a dead end told in a level that was then won";
    }
    std::vector<std::string> outcomes;
    for (const json& tap : report["taps"]) outcomes.push_back(tap["outcome"]);
    EXPECT_EQ(outcomes, scenario.outcomes);

    const int wins = static_cast<int>(StateFrames(report, "GameWonState").size());
    const int failures = static_cast<int>(StateFrames(report, "GameFailedState").size());
    EXPECT_EQ(wins + failures, std::string(scenario.result) == "unfinished" ? 0 : 1);
    EXPECT_EQ(report["gamesWon"], wins);
    EXPECT_EQ(report["gamesFailed"], failures);
    EXPECT_LE(watch.gameEnds.size(), 1u) << "the slots decide a level once";
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioReplaysTest,
    ::testing::Values(Scenario{"one_group", "won", {"target", "target", "target"}},
                      Scenario{"sliding_group", "won", {"waiting", "target", "waiting"}},
                      // The second tap comes between the decision and the failed state.
                      Scenario{"stuck", "failed", {"waiting", "ignored"}},
                      Scenario{"walk_under_way", "failed", {"waiting", "waiting"}},
                      Scenario{"same_type_groups", "won", {"target", "waiting"}},
                      // The second tap fills the only waiting slot with the type the sliding group wants.
                      Scenario{"ready_group_after_slide", "won", {"target", "waiting"}},
                      Scenario{"ready_group_same_frame", "won", {"target", "waiting"}},
                      // The fourth tap, on the bomb's own character, comes after the explosion.
                      Scenario{"bomb", "failed", {"target", "target", "target", "ignored"}},
                      // The pipe's first release is tapped while it still pops in.
                      Scenario{"pipe", "won", {"target", "ignored", "target", "target"}},
                      // The iced character is tapped after one neighbour has left, then after the second.
                      Scenario{"ice", "won", {"target", "ignored", "target", "target"}},
                      // The caged character, an uncaged one, and the caged one again under its landed cage.
                      Scenario{"drone", "unfinished", {"target", "ignored", "waiting", "ignored"}},
                      // The third tap is on the character the cage held when the second walk ended.
                      Scenario{"drone_move_in_flight", "won", std::vector<std::string>(6, "target")},
                      Scenario{"snake_waiting", "won", {"waiting", "target"}}, Scenario{"timer", "failed", {"target"}},
                      // A character boxed in, an empty cell, and a screen point off the board.
                      Scenario{"no_route", "unfinished", {"no-route", "ignored", "ignored"}}),
    [](const ::testing::TestParamInfo<Scenario>& param) { return std::string(param.param.name); });

// ---- Targeted checks ------------------------------------------------------------------------------------------

const int END_DELAY_FRAMES = Frames(SlotsHandler::GAME_END_DELAY);
// From a group's completion to the next one being ready: the front group's slide delay and the slide itself.
const int SLIDE_IN_FRAMES = Frames(SlotsHandler::SLIDE_DELAY_STEP + SlotsHandler::SLIDE_DURATION);

TEST_F(ScenarioTest, OneGroupLevelIsWonHalfASecondAfterTheLastWalkIntoItsGroupEnded) {
    const json report = Play("one_group");
    const std::vector<ScenarioWatch::Move> ends = watch.Of(CharacterMoveStatus::SuccessMoveEnd);
    ASSERT_EQ(ends.size(), 3u);
    const int completed = ends.back().frame;
    EXPECT_EQ(watch.gameEnds, std::vector<int>{completed}) << "the group completes as its last walk ends";
    EXPECT_EQ(StateFrames(report, "GameWonState"), std::vector<int>{completed + END_DELAY_FRAMES});
    EXPECT_EQ(Frames(report["endedAt"].get<double>()), completed + END_DELAY_FRAMES);
}

TEST_F(ScenarioTest, FullWaitingSlotsWaitForTheSlidingGroupThatAWaitingCharacterMatches) {
    const json report = Play("sliding_group");
    // The last walk from the board fills the waiting row while the type-1 group slides in.
    const ScenarioWatch::Move filling = watch.Of(CharacterMoveStatus::SuccessMoveEnd).at(2);
    EXPECT_EQ(filling.type, 2);
    EXPECT_TRUE(filling.waitingFull);
    EXPECT_EQ(filling.groupIndex, 1);
    EXPECT_FALSE(filling.groupReady);
    EXPECT_EQ(report["result"], "won");
    EXPECT_TRUE(watch.failed.empty());
}

TEST_F(ScenarioTest, FullWaitingSlotsThatNothingCanLeaveFailExactlyOnce) {
    const json report = Play("stuck");
    const int decided = watch.Of(CharacterMoveStatus::SuccessMoveEnd).at(0).frame;
    EXPECT_EQ(watch.gameEnds, std::vector<int>{decided});
    EXPECT_EQ(StateFrames(report, "GameFailedState"), std::vector<int>{decided + END_DELAY_FRAMES});
    EXPECT_EQ(report["gamesFailed"], 1);

    // Nothing fails it again later, the level timer included: it stopped at the decision.
    Engine().RunSeconds(3.0);
    EXPECT_EQ(watch.failed, std::vector<int>{decided + END_DELAY_FRAMES});
    EXPECT_EQ(States().GamesFailed(), 1);
    EXPECT_EQ(States().GamesWon(), 0);
}

TEST_F(ScenarioTest, AWalkStillUnderWayDelaysTheFailureDecisionUntilItHasEnded) {
    const json report = Play("walk_under_way");
    const std::vector<ScenarioWatch::Move> ends = watch.Of(CharacterMoveStatus::SuccessMoveEnd);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].waitingFull) << "the row was full when the first walk ended";
    EXPECT_LT(ends[0].frame, ends[1].frame);
    EXPECT_EQ(watch.gameEnds, std::vector<int>{ends[1].frame});
    EXPECT_EQ(StateFrames(report, "GameFailedState"), std::vector<int>{ends[1].frame + END_DELAY_FRAMES});
}

// The second snake reaches the only waiting slot before the first reaches the group: the row is full as the
// group's last walk ends, just before the group completes. That is no failure: the next group takes it.
TEST_F(ScenarioTest, WaitingCharacterEntersTheSecondGroupOfItsTypeOnlyOnceThatIsReady) {
    const json report = Play("same_type_groups");
    const std::vector<ScenarioWatch::Move> begins = watch.Of(CharacterMoveStatus::SuccessMoveBegin);
    ASSERT_GE(begins.size(), 2u);
    const void* first = begins[0].character;
    const void* second = begins[1].character;
    const ScenarioWatch::Move firstArrives = watch.Of(CharacterMoveStatus::SuccessMoveEnd, first).at(0);
    EXPECT_LT(watch.Of(CharacterMoveStatus::SuccessMoveEnd, second).at(0).frame, firstArrives.frame);
    EXPECT_TRUE(firstArrives.waitingFull);
    EXPECT_EQ(firstArrives.groupIndex, 0);

    const std::vector<ScenarioWatch::Move> secondWalks = watch.Of(CharacterMoveStatus::SuccessMoveBegin, second);
    ASSERT_EQ(secondWalks.size(), 2u);
    // Ready once slid in; the waiting character sets off on the next frame.
    EXPECT_EQ(secondWalks[1].frame, firstArrives.frame + SLIDE_IN_FRAMES + 1);
    EXPECT_EQ(secondWalks[1].groupIndex, 1);
    EXPECT_TRUE(secondWalks[1].groupReady);
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(report["gamesFailed"], 0);
}

// The last waiting slot is filled by a character of the group sliding in; its walk ends once the group is
// ready, or in the very frame it becomes ready. The group takes it on the next frame: no failure.
struct ReadyGroupCase {
    const char* name;
    int endAfterReady;  // frames from the group becoming ready to the end of the filling walk
};

void PrintTo(const ReadyGroupCase& c, std::ostream* os) { *os << c.name; }

class ReadyGroupTest : public ScenarioTest, public ::testing::WithParamInterface<ReadyGroupCase> {};

TEST_P(ReadyGroupTest, WaitingCharacterOfTheReadyGroupKeepsTheFullRowAlive) {
    const json report = Play(GetParam().name);
    const std::vector<ScenarioWatch::Move> ends = watch.Of(CharacterMoveStatus::SuccessMoveEnd);
    ASSERT_GE(ends.size(), 2u);
    const int readyAt = ends[0].frame + SLIDE_IN_FRAMES;  // the first group completes as its walk ends
    const ScenarioWatch::Move filling = ends[1];
    EXPECT_EQ(filling.type, 1);
    EXPECT_TRUE(filling.waitingFull);
    EXPECT_EQ(filling.groupIndex, 1);
    EXPECT_TRUE(filling.groupReady);
    EXPECT_EQ(filling.frame - readyAt, GetParam().endAfterReady);

    const std::vector<ScenarioWatch::Move> onward = watch.Of(CharacterMoveStatus::SuccessMoveBegin, filling.character);
    ASSERT_EQ(onward.size(), 2u);
    EXPECT_EQ(onward[1].frame, filling.frame + 1) << "the ready group takes it at once";
    EXPECT_EQ(report["result"], "won");
    EXPECT_TRUE(watch.failed.empty());
}

INSTANTIATE_TEST_SUITE_P(Timings, ReadyGroupTest,
                         ::testing::Values(ReadyGroupCase{"ready_group_after_slide", 10},
                                           ReadyGroupCase{"ready_group_same_frame", 0}),
                         [](const ::testing::TestParamInfo<ReadyGroupCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ScenarioTest, BombOfThreeMovesFailsTheLevelItsSwellAndHalfASecondAfterTheThirdOtherMoveEnds) {
    const json report = Play("bomb");
    const std::vector<ScenarioWatch::Move> ends = watch.Of(CharacterMoveStatus::SuccessMoveEnd);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(watch.bombs, std::vector<int>{ends[2].frame});
    const int swellAndDelay = Frames(LevelElements::BombParts{}.scaleDuration + LevelElements::Bomb::FAIL_DELAY);
    const int failedAt = ends[2].frame + swellAndDelay;
    EXPECT_EQ(StateFrames(report, "GameFailedState"), std::vector<int>{failedAt});
    EXPECT_TRUE(watch.gameEnds.empty()) << "a bomb ends the level without the slots";

    const auto* bomb = Engine().Scenes().FindComponent<LevelElements::Bomb>(true);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->IsExploded());
    EXPECT_EQ(bomb->RemainingCount(), 0);
}

TEST_F(ScenarioTest, PipeReleasesItsQueueInOrderAndThenOpensItsCell) {
    const json report = Play("pipe");
    std::vector<int> types;
    for (const ScenarioWatch::Move& move : watch.Of(CharacterMoveStatus::SuccessMoveBegin)) types.push_back(move.type);
    EXPECT_EQ(types, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Engine().Scenes().FindComponent<LevelElements::Pipe>(true), nullptr) << "the empty pipe is gone";
    EXPECT_TRUE(CellAt(0, 0)->IsWalkable());
    EXPECT_EQ(report["result"], "won");
}

TEST_F(ScenarioTest, DroneCagesTheSeededCharacterAfterTheFirstMove) {
    Play("drone");
    const auto* drone = Engine().Scenes().FindComponent<LevelElements::DroneController>();
    ASSERT_NE(drone, nullptr);
    const Grids::GridElement* caged = drone->GetCage()->GetGridElement();
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(caged->GridPos(), (Platform::Vector2Int{1, 0}));
    for (const int x : {2, 4, 5}) EXPECT_FALSE(CellAt(x, 0)->GetCharacter()->IsBlocked()) << "cell " << x;
    ASSERT_NE(caged->GetCharacter(), nullptr) << "the caged character stays on its cell";
    EXPECT_TRUE(caged->GetCharacter()->IsBlocked());
}

TEST_F(ScenarioTest, MoveThatEndsWhileTheDroneFliesIsAnsweredWhenTheFlightEnds) {
    // The first walk's end sends the cage onto (1, 0), the type-0 character the first group still needs; the
    // second type-0 walk ends while the drone is still on its way. Looked at again when the flight is over, the
    // board has two pairs of type 1 left, so the cage moves on and (1, 0) is free with no walk to wake the drone.
    // Were that move end dropped, the cage would stay where it is, and the only other taps, type 1 into the one
    // waiting slot, would lose the level.
    const json report = Play("drone_move_in_flight");
    const std::vector<ScenarioWatch::Move> ends = watch.Of(CharacterMoveStatus::SuccessMoveEnd);
    ASSERT_GE(ends.size(), 3u);
    EXPECT_TRUE(ends[1].droneFlying);
    EXPECT_EQ(ends[1].type, 0);
    EXPECT_GT(ends[2].frame, Frames(report["taps"][2]["at"].get<double>())) << "no walk ended before the third tap";
    EXPECT_EQ(report["taps"][2]["outcome"], "target");
    EXPECT_EQ(report["result"], "won");
}

TEST_F(ScenarioTest, SnakeWalksOnFromItsWaitingSlotIntoTheGroupOfItsType) {
    const json report = Play("snake_waiting");
    EXPECT_EQ(report["result"], "won");
    const SlotsHandler* slots = FindSlots();
    for (const auto& waiting : slots->GetSlots()) EXPECT_FALSE(waiting->HasCharacter());

    const Slots::TargetSlot* target = slots->GetTargetSlotsHandlersList().at(1)->GetSlots().at(0).Get();
    const auto* snake = dynamic_cast<const Characters::Snake*>(target->GetCharacter());
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(snake->Type(), 1);
    EXPECT_TRUE(snake->OnSlot());
    EXPECT_EQ(snake->GetGameObject().GetParent(), &target->GetGameObject());
    const Platform::Vector3 head = snake->FirstPoint()->GetTransform().Position();
    EXPECT_LT(Platform::Vector3::Distance(head, target->GetSplineLastPoint()), 1e-3f);
    EXPECT_EQ(watch.Of(CharacterMoveStatus::SuccessMoveBegin, snake).size(), 2u);
}

TEST_F(ScenarioTest, TimerFailsTheLevelOneFrameAfterTheLimitCountedFromTheFirstTouch) {
    const json report = Play("timer");
    const std::vector<int> playing = StateFrames(report, "GamePlayingState");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0], Frames(0.5) + 1) << "the first touch is taken in the frame after its time";
    const int failedAt = playing[0] + Frames(120.0) + 1;
    EXPECT_EQ(StateFrames(report, "GameFailedState"), std::vector<int>{failedAt});
    EXPECT_EQ(Frames(report["endedAt"].get<double>()), failedAt);
    EXPECT_TRUE(watch.gameEnds.empty());
}

TEST_F(ScenarioTest, TargetGroupsAreNamedByTheirPlaceInTheLevel) {
    Play("no_route");
    std::vector<std::string> names;
    for (const auto& group : FindSlots()->GetTargetSlotsHandlersList())
        names.push_back(group->GetGameObject().GetName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"TargetSlotsHandler 0", "TargetSlotsHandler 1", "TargetSlotsHandler 2"}));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
