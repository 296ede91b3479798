/*
 * Drives the waiting slots and the queue of target groups through whole walks, frame by frame, and
 * checks where characters go, when groups move up and when the level is won or lost. Most tests
 * build an area with MakeArea, send characters off with Send and run frames until an arrival or a
 * completion. Slots are taken as soon as a character is sent, while completions and end checks
 * follow the arrivals, so the tests check both moments. Staying characters keep their slot and
 * record their walks; bursting ones disappear and free it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SlotAreaFixture.h"
#include "flow/AllLevels.h"
#include "flow/LevelSystem.h"
#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::TrailKnot::Slots::Testing {
namespace {

using SlotsHandlerTest = SlotAreaTest;

// Builds the area by hand rather than with MakeArea, because MakeArea gives the handler its level
// data and here the handler has to find it through the level system.
TEST_F(SlotsHandlerTest, GroupsAreQueuedInLevelDataOrderFromTheCurrentLevelWithOnlyTheFirstReady) {
    auto data = std::make_shared<Systems::LevelData>();
    data->targetTypes = {2, 0, 4};
    auto levels = std::make_shared<Systems::AllLevels>();
    // The empty entry at index 0 would give no groups at all, so taking the wrong level shows at
    // once.
    levels->Levels = {std::make_shared<Systems::LevelData>(), data};  // play starts at index 1
    auto* levelSystem = Systems::Orca::GetSystem<Systems::LevelSystem>();
    levelSystem->SetAllLevels(levels);
    levelSystem->SetLevel();

    GameObject* level = GameObject::Create("Level");
    level->SetActive(false);
    handler = Content::SlotAreaBuilder::Build(*level);
    level->SetActive(true);

    EXPECT_EQ(handler->GetLevelData(), data.get());
    ASSERT_EQ(handler->GetTargetSlotsHandlersList().size(), 3u);
    const char* looks[] = {"GreenSlot", "RedSlot", "PurpleSlot"};
    for (int i = 0; i < 3; ++i) {
        TargetSlotsHandler* group = Group(i);
        EXPECT_EQ(group->GetGameObject().GetName(), "TargetSlotsHandler " + std::to_string(i));
        EXPECT_EQ(group->GetGameObject().GetParent(), level->Find("Slots/TargetSlots"));
        // The queue stretches towards -x in steps of 5: the three groups stand at 0, -5 and -10.
        EXPECT_EQ(group->GetTransform().LocalPosition(), (Vector3{-5.0f * static_cast<float>(i), 0.0f, 0.0f}));
        EXPECT_EQ(group->CharacterType(), data->targetTypes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(group->GetGameObject().Find("Body")->GetComponent<Platform::MeshRenderer>()->GetMaterials()[1]->name,
                  looks[i]);
        // Only a ready group takes characters, so the two behind must not be ready although they
        // already stand in the scene.
        EXPECT_EQ(group->IsReady(), i == 0) << i;
    }
    EXPECT_EQ(handler->GetTargetSlotsHandler(), Group(0));
    EXPECT_EQ(handler->GetTargetIndex(), 0);
}

// Where the queue waits: each group beside the one before it, or, with a rise, the next one in line behind the
// front one and the rest at its height, as far to -x as before. Each group moves up a place as the front
// completes, the next one into the front's very place, where walks into it end.
struct QueueCase {
    float rise;
    std::vector<Vector3> places;  // in the groups' parent, front first
};

class SlotQueueTest : public SlotAreaTest, public ::testing::WithParamInterface<QueueCase> {};

// One target slot per group lets a single character complete the front. Groups 1 to 3 must then
// stand where their predecessors stood: with a rise of 1.5, group 2 goes from (-10, 0, 1.5) to (0,
// 0, 1.5) while group 1 comes down to the origin.
TEST_P(SlotQueueTest, GroupsWaitInTheirPlacesAndEachMovesUpOneAsTheFrontCompletes) {
    const QueueCase& queue = GetParam();
    MakeArea({0, 1, 2, 0}, 2, 1, queue.rise);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Group(i)->GetTransform().LocalPosition(), queue.places[i]) << i;
    const auto firstDone = WatchCompletion(Group(0));
    Send(Staying(0, {0, 0, 3}), Column(0, 3, 3));
    RunUntil([&] { return *firstDone >= 0 && Group(1)->IsReady(); });
    RunFrames(60);  // the last group's slide starts latest
    // Starts at 1 because the completed group has left the queue and has no place in it any more.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Group(i)->GetTransform().LocalPosition(), queue.places[i - 1]) << i;
}

// The rise picks the readable suffix of each case's name; a further case with a rise above 0 would
// need a suffix of its own, since names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(Layouts, SlotQueueTest,
                         ::testing::Values(QueueCase{0.0f, {{0, 0, 0}, {-5, 0, 0}, {-10, 0, 0}, {-15, 0, 0}}},
                                           QueueCase{1.5f, {{0, 0, 0}, {0, 0, 1.5f}, {-10, 0, 1.5f}, {-15, 0, 1.5f}}}),
                         [](const ::testing::TestParamInfo<QueueCase>& queue) {
                             return queue.param.rise > 0.0f ? "InLine" : "Beside";
                         });

// Fills slots 0 and 2 first, so the gap at 1 shows that the search goes by order and not by how
// many are taken.
TEST_F(SlotsHandlerTest, EmptySlotIsTheFirstFreeInOrderAndABurstOccupantFreesItsSlot) {
    MakeArea({0}, 3, 1);
    EXPECT_EQ(handler->GetEmptySlot(), Waiting(0));
    Character* first = Bursting(1, {});
    Waiting(0)->SetCharacter(first);
    Waiting(2)->SetCharacter(Bursting(1, {}));
    EXPECT_EQ(handler->GetEmptySlot(), Waiting(1));
    Waiting(1)->SetCharacter(Bursting(1, {}));
    EXPECT_EQ(handler->GetEmptySlot(), nullptr);
    // No frame runs between this and the check, so the slot has to count as free as soon as its
    // occupant is destroyed.
    first->GetGameObject().Destroy();
    EXPECT_EQ(handler->GetEmptySlot(), Waiting(0));
}

TEST_F(SlotsHandlerTest, ZigzagRouteLeadsIntoTheReadyGroupOfTheCharactersTypeOrElseIntoTheFirstFreeWaitingSlot) {
    MakeArea({0}, 2, 2);
    StayingCharacter* matching = Send(Staying(0, {0, 0, 1}), Column(0, 1, 3));
    StayingCharacter* other = Send(Staying(1, {0, 0, 1}), Column(0, 1, 3));

    // The route's first point is the character's own cell; the bend of (0,0,2)-(0,0,3) leans to +x.
    ASSERT_EQ(matching->walks.size(), 1u);
    // Two slots one unit apart around x = 0 put the first at x = -0.5. The walk enters from one
    // unit in front, hence z = 6 before 7 here, and z = 4 before 5 for the waiting slot below.
    ExpectPath(matching->walks[0].points, {{0, 0, 2}, {0.2f, 0, 2.5f}, {0, 0, 3}, {-0.5f, 0, 6}, {-0.5f, 0, 7}});
    // No frame has run yet: the slot belongs to the character from the moment it is sent, which
    // keeps a second one from being led to the same slot.
    EXPECT_EQ(TargetSlotOf(Group(0), 0)->GetCharacter(), matching);
    EXPECT_EQ(matching->GetGameObject().GetParent(), &TargetSlotOf(Group(0), 0)->GetGameObject());
    ASSERT_EQ(other->walks.size(), 1u);
    ExpectPath(other->walks[0].points, {{0, 0, 2}, {0.2f, 0, 2.5f}, {0, 0, 3}, {-0.5f, 0, 4}, {-0.5f, 0, 5}});
    EXPECT_EQ(Waiting(0)->GetCharacter(), other);
    EXPECT_FALSE(Waiting(1)->HasCharacter());

    RunUntil([&] { return Arrived(matching) && Arrived(other); });
    EXPECT_TRUE(Vector3::Approximately(matching->GetTransform().Position(), {-0.5f, 0, 7}));
    EXPECT_TRUE(Vector3::Approximately(other->GetTransform().Position(), {-0.5f, 0, 5}));
    // One of two target slots and one of two waiting slots are taken, so the level is neither won
    // nor lost.
    EXPECT_EQ(GameEnds(), 0);
}

TEST_F(SlotsHandlerTest, OneTypeLevelIsWonHalfAnUnscaledSecondAfterItsGroupCompletes) {
    // Tells the two clocks apart: the win is expected 30 frames after completion, and a delay
    // counted in scaled time would take 60 at half speed.
    Time::SetTimeScale(0.5f);
    MakeArea({1}, 2, 2);
    TargetSlotsHandler* group = Group(0);
    const auto completed = WatchCompletion(group);
    Character* first = Send(Bursting(1, {-1, 0, 2}), Column(-1, 2, 3));
    Character* second = Send(Bursting(1, {1, 0, 1}), Column(1, 1, 3));
    EXPECT_EQ(TargetSlotOf(group, 0)->GetCharacter(), first);
    EXPECT_EQ(TargetSlotOf(group, 1)->GetCharacter(), second);
    EXPECT_TRUE(group->IsFull());
    EXPECT_EQ(handler->GetEmptySlot(), Waiting(0)) << "the waiting slots are not used";

    RunUntil([&] { return *completed >= 0; });
    // The end is decided and announced in the frame of completion; only the change to the won
    // state waits.
    EXPECT_EQ(GameEnds(), 1);
    EXPECT_TRUE(handler->IsGameEnd());
    RunFrames(29);
    EXPECT_FALSE(states->IsGameWon());
    RunFrames(1);
    EXPECT_TRUE(states->IsGameWon());
    // Runs well past the win to show that it is neither announced nor counted a second time.
    RunFrames(120);
    EXPECT_EQ(states->GamesWon(), 1);
    EXPECT_EQ(GameEnds(), 1);
}

// The row is full and no group is ready, yet this is no loss, because the group sliding in has the
// type of a character that already waits.
TEST_F(SlotsHandlerTest, FullWaitingSlotsWaitForTheSlidingGroupThatAnArrivedCharacterMatches) {
    MakeArea({0, 1}, 2, 1);
    const auto firstDone = WatchCompletion(Group(0));
    const auto secondDone = WatchCompletion(Group(1));
    Send(Staying(0, {0, 0, 3}), Column(0, 3, 3));  // takes the first group's only slot
    const int completed = RunUntil([&] { return *firstDone >= 0; });
    EXPECT_EQ(handler->GetTargetSlotsHandler(), Group(1));
    EXPECT_FALSE(Group(1)->IsReady());

    // While the second group slides in, its type's character arrives first, then the other fills the row.
    StayingCharacter* matching = Send(Staying(1, {-0.5f, 0, 3}), Column(-0.5f, 3, 3));
    // It has about 5 units to walk against 2 for the other, so it arrives last and its arrival is
    // the one that finds the row full.
    StayingCharacter* other = Send(Staying(0, {0.5f, 0, 0}), Column(0.5f, 0, 3));
    EXPECT_EQ(Waiting(0)->GetCharacter(), matching);
    EXPECT_EQ(Waiting(1)->GetCharacter(), other);
    RunUntil([&] { return Arrived(other); });
    EXPECT_TRUE(Arrived(matching));
    EXPECT_FALSE(Group(1)->IsReady());
    EXPECT_EQ(GameEnds(), 0);
    EXPECT_FALSE(handler->IsGameEnd());

    // The slide ends 48 frames after the completion, and the waiting character sets off one frame
    // later, at 49.
    EXPECT_EQ(RunUntil([&] { return Group(1)->IsReady(); }), completed + 48);
    EXPECT_EQ(Group(0)->GetTransform().Position().x, SlotsHandler::FLY_OUT_X);
    EXPECT_EQ(Group(1)->GetTransform().Position().x, 0.0f);
    EXPECT_EQ(matching->walks.size(), 1u);
    RunFrames(1);
    ASSERT_EQ(matching->walks.size(), 2u);
    EXPECT_EQ(matching->walks[1].startFrame, completed + 49);
    // This walk starts at the waiting slot, not on the board, so it has no zigzag: from (-0.5, 0,
    // 5) to the point in front of the only target slot, then in.
    ExpectPath(matching->walks[1].points, {{-0.5f, 0, 5}, {0, 0, 6}, {0, 0, 7}});
    EXPECT_EQ(TargetSlotOf(Group(1), 0)->GetCharacter(), matching);
    EXPECT_FALSE(Waiting(0)->HasCharacter());
    EXPECT_EQ(Waiting(1)->GetCharacter(), other);
    EXPECT_EQ(other->walks.size(), 1u);

    // Completing the last group wins the level even though `other` still sits in its waiting slot.
    RunUntil([&] { return *secondDone >= 0; });
    EXPECT_EQ(GameEnds(), 1);
    RunFrames(30);
    EXPECT_TRUE(states->IsGameWon());
    EXPECT_EQ(states->GamesFailed(), 0);
}

TEST_F(SlotsHandlerTest, WaitingCharacterEntersTheNextGroupOfItsTypeOnlyOnceThatHasSlidIn) {
    MakeArea({0, 0}, 2, 1);
    const auto firstDone = WatchCompletion(Group(0));
    StayingCharacter* first = Send(Staying(0, {0, 0, 0}), Column(0, 0, 3));
    // It matches the front group, but `first` has already taken that group's only slot, so it goes
    // to the waiting row although `first` is still walking.
    StayingCharacter* second = Send(Staying(0, {-0.5f, 0, 3}), Column(-0.5f, 3, 3));
    EXPECT_TRUE(Group(0)->IsFull());
    EXPECT_EQ(Waiting(0)->GetCharacter(), second) << "a full group takes no one";

    // Its arrival comes while the front group is still full, so the later move has to be set off
    // by the next group becoming ready, not by the arrival.
    RunUntil([&] { return Arrived(second); });
    EXPECT_FALSE(Arrived(first));
    const int completed = RunUntil([&] { return *firstDone >= 0; });
    RunFrames(48);
    EXPECT_TRUE(Group(1)->IsReady());
    EXPECT_EQ(second->walks.size(), 1u);
    RunFrames(1);
    ASSERT_EQ(second->walks.size(), 2u);
    EXPECT_EQ(second->walks[1].startFrame, completed + 49);
    EXPECT_EQ(TargetSlotOf(Group(1), 0)->GetCharacter(), second);
}

// Neither character has the group's type 0 and there is no group behind, so once both are in, no
// waiting slot can come free.
TEST_F(SlotsHandlerTest, FullWaitingSlotsThatNobodyCanLeaveFailOnceTheLastWalkFromTheBoardHasEnded) {
    MakeArea({0}, 2, 2);
    StayingCharacter* near = Send(Staying(1, {-0.5f, 0, 3}), Column(-0.5f, 3, 3));
    StayingCharacter* far = Send(Staying(2, {0.5f, 0, 0}), Column(0.5f, 0, 3));
    // Both slots are taken from the moment of sending, so a check that looked only at taken slots
    // would already fail the level here.
    RunUntil([&] { return Arrived(near); });
    EXPECT_TRUE(Waiting(0)->HasCharacter() && Waiting(1)->HasCharacter());
    EXPECT_EQ(GameEnds(), 0) << "a walk from the board is still under way";

    const int decided = RunUntil([&] { return Arrived(far); });
    EXPECT_EQ(GameEnds(), 1);
    EXPECT_TRUE(handler->IsGameEnd());

    // Characters made after the end are not stopped by it: their walks end, and are checked, once more.
    const auto completed = WatchCompletion(Group(0));
    Send(Bursting(0, {-0.5f, 0, 5}), Column(-0.5f, 5, 5));
    Send(Bursting(0, {0.5f, 0, 5}), Column(0.5f, 5, 5));
    // The group has to complete inside the 30 frames between the decision and the failed state;
    // otherwise the test would not show that a late completion cannot turn the loss into a win.
    EXPECT_LT(RunUntil([&] { return *completed >= 0; }), decided + 30);
    // Stops one frame short of the change: if the group completed 20 frames after the decision, 9
    // more are run.
    RunFrames(decided + 29 - Time::FrameCount());
    EXPECT_FALSE(states->IsGameFailed());
    RunFrames(1);
    EXPECT_TRUE(states->IsGameFailed());
    RunFrames(60);
    EXPECT_EQ(states->GamesFailed(), 1);
    EXPECT_EQ(states->GamesWon(), 0) << "no victory once the level has ended";
    EXPECT_EQ(GameEnds(), 1);
}

// With a single waiting slot, the row is full as soon as the walker is sent, and it has the wrong
// type for the group.
TEST_F(SlotsHandlerTest, BaseCharacterBurstingInTheLastWaitingSlotFreesItInsteadOfFailingTheLevel) {
    MakeArea({0}, 1, 1);
    Character* walker = Send(Bursting(1, {0, 0, 3}), Column(0, 3, 3));
    EXPECT_EQ(handler->GetEmptySlot(), nullptr);
    // The burst destroys the character, so its end is watched through a Ref, which turns false
    // then; the raw pointer must not be used after that.
    Platform::Ref<Character> alive(walker);
    RunUntil([&] { return !alive; });
    EXPECT_EQ(GameEnds(), 0);
    EXPECT_FALSE(handler->IsGameEnd());
    EXPECT_EQ(handler->GetEmptySlot(), Waiting(0));
}

// Each occupant covers one case: the first has the wrong type, the second has not arrived, the
// third moves, and the fourth would qualify but finds the only target slot taken.
TEST_F(SlotsHandlerTest, CheckSlotsToTargetMovesArrivedOccupantsOfTheGroupsTypeFromTheNextFrameWhileThereIsRoom) {
    MakeArea({0}, 4, 1);
    struct Occupant {
        int type;
        bool arrived;
    };
    const Occupant occupants[] = {{1, true}, {0, false}, {0, true}, {0, true}};
    std::vector<StayingCharacter*> waiting;
    for (int i = 0; i < 4; ++i) {
        StayingCharacter* character = Staying(occupants[i].type, Waiting(i)->GetSplineLastPoint());
        // Occupants are placed by hand and never sent, so their lists of walks start empty and a
        // walk found later can only come from the check.
        character->SetOnSlot(occupants[i].arrived);
        Waiting(i)->SetCharacter(character);
        waiting.push_back(character);
    }

    // The check acts from the next frame on, which is why no walk may exist before a frame has
    // run.
    handler->CheckSlotsToTarget(Group(0));
    for (StayingCharacter* character : waiting) EXPECT_TRUE(character->walks.empty());
    RunFrames(1);
    ASSERT_EQ(waiting[2]->walks.size(), 1u);
    // Four waiting slots centred on x = 0 stand at -1.5, -0.5, 0.5 and 1.5, so slot 2 is the start
    // at x = 0.5.
    ExpectPath(waiting[2]->walks[0].points, {{0.5f, 0, 5}, {0, 0, 6}, {0, 0, 7}});
    EXPECT_EQ(TargetSlotOf(Group(0), 0)->GetCharacter(), waiting[2]);
    EXPECT_FALSE(Waiting(2)->HasCharacter());
    EXPECT_TRUE(Group(0)->IsFull());
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(waiting[static_cast<std::size_t>(i)]->walks.empty()) << i;
        EXPECT_EQ(Waiting(i)->GetCharacter(), waiting[static_cast<std::size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Slots::Testing
