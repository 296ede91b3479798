/*
 * Drives a drone that carries a cage between a park point and the characters of a one-row board,
 * and checks the stages of its flights to the exact frame. A flight starts from a published
 * move-end event or a direct call on the controller. The tests then run frames to one short of a
 * stage's end, check that the old state still holds, and let one more frame bring the new one. The
 * frame constants add up the legs of a flight, so they must stay in step with the tune given to
 * the drone.
 */
#include "elements/DroneController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/BoardFixture.h"
#include "board/CharacterMoveEvent.h"
#include "content/DroneTemplateBuilder.h"
#include "elements/Cage.h"
#include "elements/Drone.h"
#include "elements/DroneStatusEvent.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::LevelElements {
namespace {

using Characters::CharacterMoveEvent;
using Characters::CharacterMoveStatus;
using Content::DroneTemplateBuilder;
using Grids::GridElement;
using Grids::Testing::EventCount;
using Platform::Vector3;

// The tune of these tests, in frames at 60 a second. Cruising is so fast that every cruise takes one frame;
// the cruise itself is timed by the drone's own test.
constexpr float ROTATE_SECONDS = 0.1f;
constexpr float TAKE_SECONDS = 0.2f;
constexpr float DROP_SECONDS = 0.25f;
// Each count is its duration times 60: 0.1 s gives 6, 0.2 s gives 12 and 0.25 s gives 15. They are
// written out by hand, so a changed duration needs its count changed too.
constexpr int ROTATE = 6;
constexpr int CRUISE = 1;
constexpr int TAKE = 12;
constexpr int DROP = 15;
// Turn, cruise, turn again: 6 + 1 + 6 = 13 frames.
constexpr int GO_TO_CELL = ROTATE + CRUISE + ROTATE;
// The way back ends with one more leg of take length: 13 + 12 = 25.
constexpr int GO_TO_PARK = ROTATE + CRUISE + ROTATE + TAKE;
// Two take legs follow the arrival: 13 + 12 + 12 = 37.
constexpr int LIFTED_AND_UP = GO_TO_CELL + TAKE + TAKE;  // the lifted cage's character is freed then
constexpr int CAGE_TOUCH_DOWN = GO_TO_CELL + DROP;
// A parked cage goes out, touches down at 13 + 15 = 28, the drone climbs for 12 and returns in 25:
// 65 frames in all.
constexpr int MOVE_CAGE = CAGE_TOUCH_DOWN + TAKE + GO_TO_PARK;
// The cage is first fetched from its old cell (37), then flown to the new one (13), dropped (15)
// and left (12), and the drone goes home (25): 102 frames.
constexpr int CHANGE_CAGE = LIFTED_AND_UP + GO_TO_CELL + DROP + TAKE + GO_TO_PARK;
constexpr int PARK_CAGE = LIFTED_AND_UP + GO_TO_PARK;
constexpr std::uint64_t SEED = 2024;
const Vector3 PARK{0.0f, 0.0f, 4.0f};

DroneSettings TestTune() {
    DroneSettings tune;
    // At 60 frames a second this covers about 16.7 units a frame. CRUISE = 1 holds only while
    // every stretch flown is shorter than that.
    tune.flySpeed = 1000.0f;
    tune.rotateDuration = ROTATE_SECONDS;
    tune.takeCageDuration = TAKE_SECONDS;
    tune.dropCageDuration = DROP_SECONDS;
    return tune;
}

// drone_row.json: one row, "0 0 1 1 2 2", so every character has a route and three pairs are in play.
class DroneTest : public Grids::Testing::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        drops.emplace();
        // Logs the frame of each drop, so a test can check both when the cage touched down and how
        // many drops there were.
        drops->onEvent = [this](const DroneStatusEvent& e) {
            EXPECT_EQ(e.GetStatu(), DroneStatus::DropCage);
            dropFrames.push_back(Platform::Time::FrameCount());
        };
        LoadBoard("drone_row.json");
        Platform::Transform& level = board->GetGameObject().GetParent()->GetTransform();
        // The rig hangs under the same parent as the board, with the park point and the fast tune
        // built into its template.
        rig = Platform::Instantiate(DroneTemplateBuilder::Build(PARK, TestTune()), &level);
        controller = rig->GetComponent<DroneController>();
        cage = controller->GetCage();
        drone = controller->GetDrone();
    }

    // No character is passed: the status alone has to be enough for the controller to act on.
    static void MoveEnd(CharacterMoveStatus status = CharacterMoveStatus::SuccessMoveEnd) {
        CharacterMoveEvent::Create(nullptr, status);
    }
    // The cell a random pick among `cells` lands on, drawn the way the board draws it after seeding.
    static GridElement* Pick(const std::vector<GridElement*>& cells) {
        // Seeds the shared generator, then draws from a private one with the same seed. The
        // prediction holds only if the controller makes the next shared draw, over a list of the
        // same length and order, so call this right before the event that triggers the pick.
        Platform::Random::Shared().Seed(SEED);
        return cells[static_cast<std::size_t>(Platform::Random(SEED).Range(0, static_cast<int>(cells.size())))];
    }
    std::vector<GridElement*> Row(int from, int to) const {
        std::vector<GridElement*> cells;
        for (int x = from; x <= to; ++x) cells.push_back(Cell(x, 0));
        return cells;
    }
    // The character at (x, 0) walks off.
    void Depart(int x) {
        // Fetched before the cell is vacated, since the cell no longer leads to the character
        // afterwards.
        Platform::GameObject& walker = CharacterAt(x, 0)->GetGameObject();
        board->SetCharterNull(Cell(x, 0));
        walker.Destroy();
    }
    int Now() const { return Platform::Time::FrameCount(); }
    void ExpectParked() const {
        // The drone hovers at the take offset from the park point while the cage, its child, sits
        // on the point itself.
        EXPECT_TRUE(Vector3::Approximately(drone->GetTransform().Position(), PARK + TestTune().takeCageOffset));
        EXPECT_EQ(cage->GetGridElement(), nullptr);
        EXPECT_EQ(cage->GetTransform().Parent(), &drone->GetTransform());
        EXPECT_TRUE(Vector3::Approximately(cage->GetTransform().Position(), PARK));
    }
    void ExpectCageOn(GridElement* cell) const {
        EXPECT_EQ(cage->GetGridElement(), cell);
        EXPECT_EQ(cage->GetTransform().Parent(), &rig->GetTransform()) << "left on the cell, not carried";
        EXPECT_TRUE(Vector3::Approximately(cage->GetTransform().Position(), cell->GetTransform().Position()));
    }

    std::optional<EventCount<DroneStatusEvent>> drops;  // made once the bus is fresh
    std::vector<int> dropFrames;
    Platform::GameObject* rig = nullptr;
    DroneController* controller = nullptr;
    Cage* cage = nullptr;
    Drone* drone = nullptr;
};

TEST_F(DroneTest, FirstMoveEndCagesARandomSelectableCharacterAndFliesBackToPark) {
    GridElement* target = Pick(Row(0, 5));
    const int start = Now();
    MoveEnd();
    EXPECT_TRUE(controller->IsBusy());
    EXPECT_TRUE(target->GetCharacter()->IsBlocked()) << "blocked from the start of the flight";
    EXPECT_FALSE(target->IsSelectAvailable());
    int blocked = 0;
    // Counts over the whole row, to prove that no character besides the target was blocked.
    for (GridElement* cell : Row(0, 5)) blocked += cell->GetCharacter()->IsBlocked() ? 1 : 0;
    EXPECT_EQ(blocked, 1);

    RunFrames(CAGE_TOUCH_DOWN);
    EXPECT_EQ(dropFrames, std::vector<int>{start + CAGE_TOUCH_DOWN});
    // 65 - 28 - 1 = 36 frames bring the flight to its 64th, the last one on which it is still
    // busy.
    RunFrames(MOVE_CAGE - CAGE_TOUCH_DOWN - 1);
    EXPECT_TRUE(controller->IsBusy());
    RunFrames(1);
    EXPECT_FALSE(controller->IsBusy());
    EXPECT_TRUE(Vector3::Approximately(drone->GetTransform().Position(), PARK + TestTune().takeCageOffset));
    ExpectCageOn(target);
    EXPECT_TRUE(target->GetCharacter()->IsBlocked());
}

TEST_F(DroneTest, OnlySuccessfulMoveEndsCount) {
    // One controller sees all four statuses in turn. It has to be idle after each, so the printed
    // number names the status that wrongly started a flight.
    for (CharacterMoveStatus status : {CharacterMoveStatus::SuccessMoveBegin, CharacterMoveStatus::FailMoveBegin,
                                       CharacterMoveStatus::FailMoveMiddle, CharacterMoveStatus::FailMoveEnd}) {
        MoveEnd(status);
        EXPECT_FALSE(controller->IsBusy()) << static_cast<int>(status);
    }
}

TEST_F(DroneTest, NextMoveEndMovesTheCageAndFreesTheOldCharacterOnlyOnceLifted) {
    GridElement* first = Cell(0, 0);
    // Sent to a chosen cell rather than a random one, so that the test knows which character is
    // caged.
    controller->MoveCageToGrid(first);
    RunFrames(MOVE_CAGE);
    ASSERT_FALSE(controller->IsBusy());

    // The caged character is not selectable, so the pick is among the five others.
    GridElement* next = Pick(Row(1, 5));
    MoveEnd();
    EXPECT_TRUE(next->GetCharacter()->IsBlocked()) << "the new target is blocked at once";
    EXPECT_TRUE(first->GetCharacter()->IsBlocked());
    // Frame 36 of 37: the cage has already let go of its cell, yet the character stays blocked.
    RunFrames(LIFTED_AND_UP - 1);
    EXPECT_EQ(cage->GetGridElement(), nullptr) << "lifted";
    EXPECT_TRUE(first->GetCharacter()->IsBlocked()) << "still held until the drone has climbed";
    RunFrames(1);
    EXPECT_FALSE(first->GetCharacter()->IsBlocked());
    EXPECT_TRUE(first->IsSelectAvailable());

    // 102 - 37 - 1 = 64 more frames, one short of the end of the change.
    RunFrames(CHANGE_CAGE - LIFTED_AND_UP - 1);
    EXPECT_TRUE(controller->IsBusy());
    RunFrames(1);
    EXPECT_FALSE(controller->IsBusy());
    ExpectCageOn(next);
    EXPECT_EQ(dropFrames.size(), 2u);
}

TEST_F(DroneTest, FewerThanTwoPairsAfterAMoveTakeTheCageBackToPark) {
    GridElement* caged = Cell(0, 0);
    controller->MoveCageToGrid(caged);
    RunFrames(MOVE_CAGE);
    Depart(4);  // the pairs of types 1 and 2 were left; now only type 1 has one
    MoveEnd();
    EXPECT_TRUE(controller->IsBusy());
    // Parking begins with the same lift as a change of cell, so the character is freed at frame 37
    // here too.
    RunFrames(LIFTED_AND_UP - 1);
    EXPECT_TRUE(caged->GetCharacter()->IsBlocked());
    RunFrames(1);
    EXPECT_FALSE(caged->GetCharacter()->IsBlocked());
    // The remaining 62 - 37 = 25 frames are the way back to the park point.
    RunFrames(PARK_CAGE - LIFTED_AND_UP);
    EXPECT_FALSE(controller->IsBusy());
    ExpectParked();

    Depart(2);  // the freed character made a pair again; now only type 0 has one
    MoveEnd();
    EXPECT_FALSE(controller->IsBusy()) << "a parked cage stays parked while pairs are short";
}

TEST_F(DroneTest, RequestsDuringAFlightAreDroppedAndMoveEndsAnsweredOnceWhenItIsOver) {
    MoveEnd();
    RunFrames(10);
    controller->MoveCageToParkPoint();
    controller->ChangeCageToGrid(Cell(5, 0));
    RunFrames(MOVE_CAGE - 10);
    EXPECT_FALSE(controller->IsBusy());
    // Long enough for a queued request to have started its flight and shown up as busy.
    RunFrames(GO_TO_CELL);
    EXPECT_FALSE(controller->IsBusy()) << "the requests were dropped, not queued";
    EXPECT_EQ(dropFrames.size(), 1u);
    int blocked = 0;
    for (GridElement* cell : Row(0, 5)) blocked += cell->GetCharacter()->IsBlocked() ? 1 : 0;
    EXPECT_EQ(blocked, 1);

    // Two pairs are left besides the caged character: each answer moves the cage on.
    MoveEnd();
    RunFrames(10);
    MoveEnd();
    MoveEnd();
    // Ends the first change at frame 102 exactly. The controller is busy again without an idle
    // frame, because the next change starts as the last one ends.
    RunFrames(CHANGE_CAGE - 10);
    EXPECT_TRUE(controller->IsBusy()) << "the moves that ended during the flight are answered as it ends";
    RunFrames(CHANGE_CAGE - 1);
    EXPECT_TRUE(controller->IsBusy());
    RunFrames(1);
    EXPECT_FALSE(controller->IsBusy()) << "with one flight, however many moves ended";
    // One drop from the opening flight, one from the first change and one for the two later moves
    // together.
    EXPECT_EQ(dropFrames.size(), 3u);
}

TEST_F(DroneTest, NoPairLeftAfterAFlightTakesTheCageBackAtOnce) {
    GridElement* caged = Cell(0, 0);
    controller->MoveCageToGrid(caged);
    RunFrames(10);
    for (int x = 2; x <= 5; ++x) Depart(x);  // only the other type-0 character is left selectable: no pair
    RunFrames(MOVE_CAGE - 10);
    EXPECT_TRUE(controller->IsBusy()) << "the flight back started as soon as the first one ended";
    // The return began on the very frame the first flight ended, so exactly 62 frames finish it.
    RunFrames(PARK_CAGE);
    EXPECT_FALSE(controller->IsBusy());
    ExpectParked();
    EXPECT_TRUE(caged->IsSelectAvailable());
}

TEST_F(DroneTest, DestroyingTheControllerStopsTheFlight) {
    MoveEnd();
    // Frame 18 lies between the arrival at 13 and the touch-down at 28, so the drone is stopped in
    // the middle of its descent and no drop may ever be reported.
    RunFrames(GO_TO_CELL + 5);
    controller->Destroy();
    // One frame lets the destruction take effect before the resting position is recorded.
    RunFrames(1);
    const Vector3 stopped = drone->GetTransform().Position();
    RunFrames(MOVE_CAGE);
    EXPECT_TRUE(Vector3::Approximately(drone->GetTransform().Position(), stopped));
    EXPECT_TRUE(dropFrames.empty());
}

TEST_F(DroneTest, CruiseTakesDistanceOverSpeedBetweenTwoTurns) {
    DroneSettings tune = TestTune();
    // Slow enough to time the cruise: 4 units at 2 units a second take 120 frames, so the whole
    // flight is 6 + 120 + 6 = 132.
    tune.flySpeed = 2.0f;
    Platform::GameObject* flyer = Platform::GameObject::Create("Flyer");
    flyer->GetTransform().SetPosition({-4.0f, 3.0f, 0.0f});
    Drone* solo = flyer->AddComponent<Drone>(tune);
    GridElement* cell = Platform::GameObject::Create("Cell")->AddComponent<GridElement>();
    const Vector3 target = cell->GetTransform().Position() + tune.flyOffset;  // 4 units ahead: 2 s of cruise

    Platform::Task<void> flight = solo->GoToGrid(cell, {});
    RunFrames(ROTATE);
    EXPECT_NEAR(flyer->GetTransform().EulerAngles().y, 90.0f, 0.01f) << "turned toward the target first";
    EXPECT_TRUE(Vector3::Approximately(flyer->GetTransform().Position(), {-4.0f, 3.0f, 0.0f}));
    // Frame 125, one short of the 6 + 120 at which the drone must stand on the target.
    RunFrames(119);
    EXPECT_FALSE(Vector3::Approximately(flyer->GetTransform().Position(), target));
    RunFrames(1);
    EXPECT_TRUE(Vector3::Approximately(flyer->GetTransform().Position(), target));
    RunFrames(ROTATE - 1);
    EXPECT_FALSE(flight.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(flight.IsFaulted());
    // The second turn brings the drone back to the cell's own unrotated heading.
    EXPECT_LT(Platform::Quaternion::Angle(flyer->GetTransform().Rotation(), Platform::Quaternion::Identity()), 0.01f);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::LevelElements
