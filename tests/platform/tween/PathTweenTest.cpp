/*
 * Checks tweens that move a transform along waypoints: how long they take, where they start, how
 * evenly they travel and which way they turn the mover. The waypoints leave out the starting
 * point, which comes from the transform itself once the tween starts. Frames are run by count, at
 * sixty to the second, so each expected position follows from the speed or the duration.
 */
#include "platform/tween/PathTween.h"

#include <gtest/gtest.h>

#include "support/VectorExpect.h"

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/spline/Spline.h"
#include "platform/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::ExpectNear;

class PathTweenTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mover = &GameObject::Create("Walker")->GetTransform();
    }
    Transform* mover = nullptr;
};

TEST_F(PathTweenTest, AtSpeedThePathTakesItsLengthOverTheSpeed) {
    // From the origin the legs are 3 and 4 units long, and 7 units at speed 7 take one second.
    PathTween walk = Tweens::PathAtSpeed(*mover, {{3, 0, 0}, {3, 0, 4}}, 7.0f);
    walk.SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(7.0f, walk.PathLength());
    EXPECT_FLOAT_EQ(1.0f, walk.Duration());
    RunFrames(30);
    ExpectNear({3, 0, 0.5f}, mover->Position());  // 3.5 units along
    // This makes 59 frames, one short of the end.
    RunFrames(29);
    EXPECT_TRUE(walk.IsActive());
    RunFrames(1);
    EXPECT_FALSE(walk.IsActive());
    EXPECT_EQ(Vector3(3, 0, 4), mover->Position());
}

TEST_F(PathTweenTest, ThePathStartsWhereTheTransformStandsWhenTheTweenStarts) {
    struct Case {
        std::string name;
        Vector3 start;
        std::vector<Vector3> waypoints;
        bool relative;
        float length;
        Vector3 end;
    };
    // The first path is 2 + 4 = 6 units long. The relative one goes from (5, 1, 5) through (5, 1,
    // 7) to (7, 1, 7), which is 2 + 2 = 4.
    const Case cases[] = {
        {"from the position", {0, 0, 1}, {{0, 0, 3}, {4, 0, 3}}, false, 6.0f, {4, 0, 3}},
        {"relative waypoints are offsets from the start", {5, 1, 5}, {{0, 0, 2}, {2, 0, 2}}, true, 4.0f, {7, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A faraway position while the tween is being made, so that a start captured too early
        // would show up as a wrong length.
        mover->SetPosition({-9, -9, -9});
        PathTween walk = Tweens::PathAtSpeed(*mover, c.waypoints, 2.0f);
        walk.SetRelative(c.relative);
        mover->SetPosition(c.start);  // moved after the tween was made: it starts from here
        // The first frame starts the tween and fixes its start point, so length and duration are
        // read only afterwards.
        RunFrames(1);
        EXPECT_FLOAT_EQ(c.length, walk.PathLength());
        EXPECT_FLOAT_EQ(c.length / 2.0f, walk.Duration());
        walk.Complete();
        EXPECT_EQ(c.end, mover->Position());
    }
}

TEST_F(PathTweenTest, ACatmullRomPathIsTravelledByArcLength) {
    const std::vector<Vector3> waypoints{{2, 0, 2}, {4, 0, 0}, {6, 0, 1}};
    PathTween walk = Tweens::Path(*mover, waypoints, 1.0f, PathType::CatmullRom, 20);
    walk.SetEase(Ease::Linear);
    // The reference spline has to list the origin itself, where the mover stands, and use the same
    // resolution as the path, or the two would measure the curve differently.
    Spline curve({{0, 0, 0}, {2, 0, 2}, {4, 0, 0}, {6, 0, 1}}, PathType::CatmullRom);
    curve.SetResolution(20);
    // Five checkpoints, at each fifth of the one-second path.
    for (int frame = 12; frame <= 60; frame += 12) {
        SCOPED_TRACE(frame);
        RunFrames(12);
        ExpectNear(curve.Evaluate(static_cast<float>(frame) / 60.0f), mover->Position());
    }
    EXPECT_FALSE(walk.IsActive());
}

TEST_F(PathTweenTest, LookAheadFacesAlongThePath) {
    // Two legs of 4 units at speed 8 last one second, so the corner is reached at frame 30.
    PathTween walk = Tweens::PathAtSpeed(*mover, {{4, 0, 0}, {4, 0, 4}}, 8.0f);
    walk.SetLookAt(0.01f).SetEase(Ease::Linear);
    RunFrames(15);  // 2 units along the first leg
    ExpectNear(Vector3::Right(), mover->Forward());
    RunFrames(30);  // 6 units: on the second leg
    ExpectNear(Vector3::Forward(), mover->Forward());
    RunFrames(15);
    EXPECT_FALSE(walk.IsActive());
    ExpectNear(Vector3::Forward(), mover->Forward());  // nothing ahead at the end: still along the path
}

}  // namespace
}  // namespace OrcaWorks::Platform
