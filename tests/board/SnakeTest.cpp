/*
 * Walks a snake frame by frame and checks where its head marker and body joints lie, when its move
 * events are sent and which state it is left in. The expected body comes from a guide, a polyline
 * of the old body followed by the walk: the head stands some distance along it and each joint lies
 * one spacing further back. The fixture supplies the character data, a log of move events and
 * access to the snake's spline and animator. Later tests cover the look of the segments, the
 * spline's world measurements and a whole trip through a waiting slot into a target group.
 */
#include "board/Snake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "board/CharacterMoveEvent.h"
#include "board/MoveLog.h"
#include "board/SnakeAnimator.h"
#include "board/SnakeSpline.h"
#include "content/SlotAreaBuilder.h"
#include "content/SnakeTemplateBuilder.h"
#include "flow/LevelData.h"
#include "framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/spline/Spline.h"
#include "slots/CustomGameEndEvent.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Characters {
namespace {

using Content::SnakeTemplateParts;
using Platform::GameObject;
using Platform::Vector3;
using PointList = Character::PointList;

constexpr float SPACING = SnakeTemplateParts::JOINT_SPACING;
constexpr int JOINTS = SnakeTemplateParts::JOINT_COUNT;
// JOINTS joints have one gap fewer between them. This is also how far along a guide the head
// stands before it has moved.
constexpr float BODY_LENGTH = SPACING * (JOINTS - 1);
// One sixth of a unit, so a walk of 3 units takes 18 frames and one of 2 units takes 12. The frame
// counts in the tests rest on this.
constexpr float STEP = 10.0f / 60.0f;  // head travel per frame at the default run speed

// The point `distance` along a polyline from its first point, clamped to its ends.
Vector3 PointAlong(const PointList& line, float distance) {
    // Uses up whole segments until the rest of the distance falls inside one. Along (0, 0, 0.4),
    // (0, 0, 1.4), (1, 0, 1.4) a distance of 1.5 spends 1 on the first segment and stops halfway
    // along the second, at (0.5, 0, 1.4). The line needs at least one point, since running past
    // the end returns the last.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float segment = Vector3::Distance(line[i - 1], line[i]);
        if (distance <= segment) return Vector3::Lerp(line[i - 1], line[i], distance / segment);
        distance -= segment;
    }
    return line.back();
}

float LengthOf(const PointList& line) {
    float length = 0.0f;
    // A line with fewer than two points has no segments and measures 0.
    for (std::size_t i = 1; i < line.size(); ++i) length += Vector3::Distance(line[i - 1], line[i]);
    return length;
}

// Tail first, as the body rests in its cell: head joint forward (+z) of the snake's position.
PointList RestingBody(Vector3 at) {
    PointList tailToHead;
    // Joint 0 is the head, so counting down puts the tail first. The tail lands at z =
    // -BODY_LENGTH / 2 and the head at +BODY_LENGTH / 2, which makes the snake's position the
    // middle of its body.
    for (int i = JOINTS - 1; i >= 0; --i) tailToHead.push_back(at + Vector3{0.0f, 0.0f, BODY_LENGTH / 2 - SPACING * i});
    return tailToHead;
}

// What the guide of a walk is made of: the old body up to the joint behind the head, then the walk.
PointList Guide(PointList tailToHead, const PointList& walk) {
    // The walk's first point takes the place of the head joint, so the body given must not be
    // empty. It is a copy, and the caller's list stays as it was.
    tailToHead.pop_back();
    tailToHead.insert(tailToHead.end(), walk.begin(), walk.end());
    return tailToHead;
}

class SnakeTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        // Listening starts before a test places its snake, so the log's first entry belongs to the
        // test's first walk.
        moves.Listen();
        datas = CharacterDatas::CreateDefault();
    }

    std::shared_ptr<Snake> Place(Vector3 position = {}, int type = 0, Platform::Transform* parent = nullptr) {
        const Content::SnakeTemplateBuilder builder(datas);
        GameObject* copy =
            Platform::Instantiate(builder.Build(type), position, Platform::Quaternion::Identity(), parent);
        // The returned pointer shares ownership of the component, so a test can still ask it
        // IsDestroyed() whatever has become of its object.
        return std::static_pointer_cast<Snake>(copy->GetComponent<Snake>()->shared_from_this());
    }

    static SnakeSpline& Body(const Snake& snake) {
        return *snake.GetGameObject().Find("Model/Body")->GetComponent<SnakeSpline>();
    }
    static const SnakeAnimator& AnimatorOf(const Snake& snake) {
        // A cast to a reference throws std::bad_cast if the snake has some other animator, so a
        // wrong template fails the test instead of giving a null pointer.
        return dynamic_cast<const SnakeAnimator&>(*snake.GetCharacterAnimator());
    }
    static Vector3 HeadOf(const Snake& snake) { return snake.FirstPoint()->GetTransform().Position(); }

    // The head stands `headDistance` along `guide`, and every joint trails it along the guide at its spacing.
    static void ExpectBodyAlong(const Snake& snake, const PointList& guide, float headDistance) {
        // The head marker and joint 0 are separate things and both must be at headDistance. The
        // spline lists its joints head first while guides run tail first, which is why the
        // distance shrinks as i grows.
        EXPECT_TRUE(Vector3::Approximately(HeadOf(snake), PointAlong(guide, headDistance), 1e-3f)) << "head";
        const PointList joints = Body(snake).GetPoints();
        ASSERT_EQ(joints.size(), static_cast<std::size_t>(JOINTS));
        for (int i = 0; i < JOINTS; ++i)
            EXPECT_TRUE(Vector3::Approximately(joints[static_cast<std::size_t>(i)],
                                               PointAlong(guide, headDistance - SPACING * i), 1e-3f))
                << "joint " << i;
    }

    std::shared_ptr<CharacterDatas> datas;
    MoveLog moves;
};

TEST_F(SnakeTest, BodyTrailsTheHeadThroughATurnAtItsJointSpacingAndRestsWhenTheWalkEnds) {
    auto snake = Place();
    // The walk has to begin where the head rests, at z = 0.4, or the distances along the guide
    // would be off. The head turns after 1 and after 2 units, at frames 6 and 12, while joints
    // behind it are still on the earlier leg.
    const PointList walk{{0, 0, 0.4f}, {0, 0, 1.4f}, {1, 0, 1.4f}, {1, 0, 2.4f}};  // 3 units: 18 frames
    const PointList guide = Guide(RestingBody({}), walk);
    ExpectBodyAlong(*snake, guide, BODY_LENGTH);  // at rest the head joint is the head marker

    const int start = Platform::Time::FrameCount();
    Platform::Task<void> task = snake->MovePathAsync(walk);
    EXPECT_TRUE(AnimatorOf(*snake).IsFollowing());
    RunFrames(1);  // the head starts one frame after the call
    // Seventeen steps bring the head 2.83 units along the 3 unit walk, so the end event must not
    // have been sent yet.
    for (int frame = 1; frame < 18; ++frame) {
        SCOPED_TRACE(frame);
        RunFrames(1);
        ExpectBodyAlong(*snake, guide, BODY_LENGTH + STEP * frame);
    }
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);

    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_EQ(moves.entries.size(), 2u);
    EXPECT_EQ(moves.entries[0].frame, start);
    // One frame of delay and 18 of travel, which matches the 1 + 17 + 1 frames run above.
    EXPECT_EQ(moves.entries[1].frame, start + 1 + 18);
    EXPECT_TRUE(snake->OnSlot());
    EXPECT_FALSE(snake->IsMoving());
    EXPECT_FALSE(snake->IsDestroyed());
    EXPECT_FALSE(AnimatorOf(*snake).IsFollowing());
    // Laid once more when it stops: the head joint is on the last point, not a frame's step short of it.
    ExpectBodyAlong(*snake, guide, LengthOf(guide));

    // Resting: the body no longer follows the head marker.
    const PointList rested = Body(*snake).GetPoints();
    // The marker is dragged far away on purpose: if the animator were still following, the joints
    // would move and the exact comparison below would fail.
    snake->FirstPoint()->GetTransform().SetPosition({5, 0, 5});
    RunFrames(5);
    EXPECT_EQ(Body(*snake).GetPoints(), rested);
}

TEST_F(SnakeTest, SecondWalkWaitsForTheFirstAndStartsFromWhereTheBodyLies) {
    auto snake = Place();
    const PointList first{{0, 0, 0.4f}, {0, 0, 2.4f}};   // 12 frames
    const PointList second{{0, 0, 2.4f}, {2, 0, 2.4f}};  // 12 frames
    const int start = Platform::Time::FrameCount();
    Platform::Task<void> firstWalk = snake->MovePathAsync(first);
    // Asked for in the same frame as the first walk, so it has to queue; only one begin event may
    // exist at this point.
    Platform::Task<void> secondWalk = snake->MovePathAsync(second);
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveBegin), 1);

    RunFrames(1 + 12);
    EXPECT_TRUE(firstWalk.IsCompleted());
    EXPECT_FALSE(secondWalk.IsCompleted());
    // One frame until the second walk begins, one until its head starts and 12 of travel.
    RunFrames(1 + 1 + 12);
    ASSERT_TRUE(secondWalk.IsCompleted());
    EXPECT_FALSE(secondWalk.IsFaulted());

    ASSERT_EQ(moves.entries.size(), 4u);
    const int firstEnd = start + 1 + 12;
    const CharacterMoveStatus statuses[] = {CharacterMoveStatus::SuccessMoveBegin, CharacterMoveStatus::SuccessMoveEnd,
                                            CharacterMoveStatus::SuccessMoveBegin, CharacterMoveStatus::SuccessMoveEnd};
    // Counted from start these are 0, 13, 14 and 27: the second walk begins one frame after the
    // first has ended.
    const int frames[] = {start, firstEnd, firstEnd + 1, firstEnd + 1 + 1 + 12};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(moves.entries[i].status, statuses[i]) << i;
        EXPECT_EQ(moves.entries[i].frame, frames[i]) << i;
    }
    // The second guide is the body as the first walk left it (straight along z), then the turn to x.
    PointList leftBody;
    for (int i = JOINTS - 1; i >= 0; --i) leftBody.push_back({0, 0, 2.4f - SPACING * i});
    // The head has gone the 2 units of the second walk beyond the body's own length, which is the
    // end of the guide, and the joints still behind the corner lie along z.
    ExpectBodyAlong(*snake, Guide(leftBody, second), BODY_LENGTH + 2.0f);
    EXPECT_TRUE(snake->OnSlot());
}

TEST_F(SnakeTest, SinglePointWalkSendsBothEventsAndLaysTheBodyBehindTheNewHead) {
    auto snake = Place();
    const int start = Platform::Time::FrameCount();
    // With a single point there is no distance to travel, so the walk ends one frame after it
    // began and the head goes straight to the point.
    Platform::Task<void> task = snake->MovePathAsync({{0, 0, 1}});
    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_EQ(moves.entries.size(), 2u);
    EXPECT_EQ(moves.entries[0].status, CharacterMoveStatus::SuccessMoveBegin);
    EXPECT_EQ(moves.entries[0].frame, start);
    EXPECT_EQ(moves.entries[1].status, CharacterMoveStatus::SuccessMoveEnd);
    EXPECT_EQ(moves.entries[1].frame, start + 1);
    EXPECT_FALSE(AnimatorOf(*snake).IsFollowing());
    // The joints are laid on the line from the old body to the new head, at their usual spacing,
    // and not moved along as a rigid piece.
    const PointList guide = Guide(RestingBody({}), {{0, 0, 1}});
    ExpectBodyAlong(*snake, guide, LengthOf(guide));
    EXPECT_TRUE(snake->OnSlot());
    EXPECT_FALSE(snake->IsMoving());
}

TEST_F(SnakeTest, LevelEndStopsTheRunningWalkAndTheQueuedOneNeverStarts) {
    auto snake = Place();
    Platform::Task<void> running = snake->MovePathAsync({{0, 0, 0.4f}, {0, 0, 5}});
    Platform::Task<void> queued = snake->MovePathAsync({{0, 0, 5}, {5, 0, 5}});
    // The first frame is the delay and the other nine carry the head 1.5 units, to about z = 1.9,
    // well short of the end at z = 5.
    RunFrames(10);
    Slots::CustomGameEndEvent::Create();
    // Checked before another frame runs: the game end event itself has to stop the following.
    EXPECT_FALSE(AnimatorOf(*snake).IsFollowing());
    const Vector3 stoppedAt = HeadOf(*snake);
    const PointList body = Body(*snake).GetPoints();
    EXPECT_GT(stoppedAt.z, 1.0f);

    // Long enough for both walks had they gone on: about 19 frames for the rest of the first and
    // 32 for the queued one.
    RunFrames(60);
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(queued.IsCanceled());
    EXPECT_TRUE(Vector3::Approximately(HeadOf(*snake), stoppedAt));
    EXPECT_EQ(Body(*snake).GetPoints(), body);
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveBegin), 1);
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);
    // A stopped walk never reaches its end, so the snake keeps the state of one under way: still
    // moving and not on a slot.
    EXPECT_TRUE(snake->IsMoving());
    EXPECT_FALSE(snake->OnSlot());
    EXPECT_FALSE(snake->IsDestroyed());
}

TEST_F(SnakeTest, EverySegmentWearsTheSnakesLook) {
    auto snake = Place({}, 2);
    auto segmentLooks = [&] {
        std::vector<std::shared_ptr<Platform::Material>> looks;
        for (const auto& segment : snake->GetGameObject().Find("Model/Body")->GetChildren())
            looks.push_back(segment->GetComponent<Platform::MeshRenderer>()->GetMaterial());
        return looks;
    };
    using Looks = std::vector<std::shared_ptr<Platform::Material>>;
    // Materials are compared by pointer, so every segment must share the very object held in the
    // character data. The vector comparison also fixes the number of segments at JOINTS.
    EXPECT_EQ(segmentLooks(), Looks(JOINTS, datas->materials[2]));
    // Both changes fall in the same frame, and the segments must show them combined: the outline
    // look of the new type.
    snake->SetPathAvailable(true);
    snake->SetType(3);
    RunFrames(1);
    EXPECT_EQ(segmentLooks(), Looks(JOINTS, datas->outlineMaterials[3]));

    RunFrames(30);
    snake->SetPathAvailable(false);
    RunFrames(1);
    EXPECT_EQ(segmentLooks(), Looks(JOINTS, datas->materials[3])) << "a change long after the last one spreads too";
}

// The body is kept relative to its object yet read, written and measured in the world where the object now is.
TEST_F(SnakeTest, SplineIsMeasuredWhereItsObjectNowStands) {
    GameObject* holder = GameObject::Create("Holder");
    auto* spline =
        holder->AddComponent<SnakeSpline>(Platform::Spline({{0, 0, 0}, {0, 0, 2}}, Platform::PathType::Linear));
    // Project answers with a fraction of the length, not a distance: 1 of 2 units is 0.5.
    EXPECT_NEAR(spline->Project({0, 0, 1}), 0.5f, 1e-4f);

    // The local end (0, 0, 2) is now doubled and shifted to (3, 0, 4) in the world. The length
    // becomes 4, and z = 1 is a quarter of the way.
    holder->GetTransform().SetPosition({3, 0, 0});
    holder->GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(spline->CalculateLength(), 4.0f, 1e-4f);
    EXPECT_NEAR(spline->Project({3, 0, 1}), 0.25f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(spline->Evaluate(1.0f), {3, 0, 4}));

    // The point is given in world space, so the spline now ends at z = 2 whatever the object's
    // scale. Travel takes a world distance and returns a fraction: half a unit back from the end
    // of a 2 unit line is 1 - 0.25 = 0.75.
    spline->SetPoint(1, {3, 0, 2});
    EXPECT_NEAR(spline->CalculateLength(), 2.0f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(spline->GetPoint(1), {3, 0, 2}));
    EXPECT_NEAR(spline->Travel(1.0f, -0.5f), 0.75f, 1e-4f);
}

// A snake sent off the board while the group is still sliding in waits in its slot, then walks on into the
// group once it is ready, and flies out with it.
TEST_F(SnakeTest, SnakeWaitsInItsSlotThenWalksIntoTheTargetGroupAndFliesOutWithIt) {
    GameObject* level = GameObject::Create("Level");
    // The level stays inactive until the handler has its level data, so the data is in place when
    // the level goes active.
    level->SetActive(false);
    Content::SlotAreaLayout layout;
    layout.waitingSlotCount = 2;
    // With a single target slot, one snake of the right type completes the group.
    layout.targetSlotCount = 1;
    layout.characterDatas = datas;
    Slots::SlotsHandler* handler = Content::SlotAreaBuilder::Build(*level, layout);
    auto levelData = std::make_shared<Systems::LevelData>();
    levelData->targetTypes = {1, 1};
    handler->SetLevelData(levelData);
    level->SetActive(true);
    Slots::TargetSlotsHandler* group = handler->GetTargetSlotsHandler();
    ASSERT_NE(group, nullptr);
    group->SetIsReady(false);

    auto snake = Place({}, 1, &level->GetTransform());
    handler->MovePathAsync(snake.get(), {{0, 0, 0}, {0, 0, 2}});
    Slots::Slot* waiting = handler->GetSlots()[0].Get();
    RunFrames(60);
    ASSERT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 1);
    EXPECT_TRUE(snake->OnSlot());
    EXPECT_FALSE(snake->IsDestroyed());
    EXPECT_EQ(waiting->GetCharacter(), snake.get());
    EXPECT_EQ(snake->GetGameObject().GetParent(), &waiting->GetGameObject());
    // The slot's own entrance serves as the guide here, with the head at its far end.
    const PointList entrance = waiting->GetSplinePoints();
    ExpectBodyAlong(*snake, entrance, LengthOf(entrance));  // lying along the slot's straight entrance

    RunFrames(30);
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveBegin), 1) << "the group is not ready";
    group->SetIsReady(true);
    const int ready = Platform::Time::FrameCount();
    RunFrames(1);
    ASSERT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveBegin), 2);
    EXPECT_EQ(moves.entries.back().frame, ready + 1);
    Slots::TargetSlot* target = group->GetSlots()[0].Get();
    // The snake changes slots as the second walk begins, not when it arrives: the waiting slot is
    // free at once and the target slot already holds it.
    EXPECT_EQ(waiting->GetCharacter(), nullptr);
    EXPECT_EQ(target->GetCharacter(), snake.get());

    RunFrames(60);
    ASSERT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 2);
    EXPECT_EQ(snake->GetGameObject().GetParent(), &target->GetGameObject());
    EXPECT_TRUE(Vector3::Approximately(Body(*snake).GetPoint(0), target->GetSplineLastPoint(), 1e-3f));

    // The completed group has flown out to x = 20 by now; the snake's body went with it.
    RunFrames(60);
    EXPECT_NEAR(group->GetTransform().Position().x, Slots::SlotsHandler::FLY_OUT_X, 1e-3f);
    EXPECT_FALSE(snake->IsDestroyed());
    // The target slot is asked for its last point again because it moved with its group. The
    // joints must have moved by the same amount although no walk was running.
    EXPECT_TRUE(Vector3::Approximately(Body(*snake).GetPoint(0), target->GetSplineLastPoint(), 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(HeadOf(*snake), target->GetSplineLastPoint(), 1e-3f));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Characters
