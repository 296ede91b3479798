/*
 * Queues pointer events, runs frames and checks the finger callbacks and finger state that come
 * out. Queued events take effect only when a frame runs: pointer listeners hear each one as it is
 * applied, and after them come the finger callbacks in the order down, update, up, tap. The
 * fixture records each callback as text, so a test can compare a whole frame at once. Times are
 * counted in frames of 1/60 s, and distances are in pixels.
 */
#include "platform/input/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/math/Mathf.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Calls = std::vector<std::string>;

// Records every finger callback as "<kind> <finger index>".
class TouchInputTest : public Testing::EngineTest {
protected:
    // The base set-up goes first, so that the listeners are added to the engine the test will use.
    void SetUp() override {
        EngineTest::SetUp();
        Record(touch().OnFingerDown(), "down");
        Record(touch().OnFingerUpdate(), "update");
        Record(touch().OnFingerUp(), "up");
        Record(touch().OnFingerTap(), "tap");
    }

    TouchInput& touch() { return TouchInput::Current(); }

    void Record(TouchInput::FingerListeners& listeners, const std::string& kind) {
        // The listener outlives this call, so it keeps its own copy of the kind.
        listeners.Add([this, kind](const Finger& f) { calls.push_back(kind + " " + std::to_string(f.Index())); });
    }

    // Holds finger 0 for `frames` frames, moving it by `moved` pixels, and reports whether it was a tap.
    bool IsTap(int frames, float moved) {
        touch().QueuePointerDown(0, {500, 500});
        RunFrames(frames);
        touch().QueuePointerUp(0, {500 + moved, 500});
        // Drops what was recorded while the finger was held, so that only the frame of the release
        // is searched.
        calls.clear();
        RunFrames(1);
        return std::find(calls.begin(), calls.end(), "tap 0") != calls.end();
    }

    // Empties the record as it returns it, so each check sees only the calls made since the one
    // before.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(TouchInputTest, FingerCallbacksRunDownUpdateUpTapWithinAFrame) {
    touch().QueuePointerDown(0, {100, 100});
    RunFrames(1);
    EXPECT_EQ((Calls{"down 0", "update 0"}), TakeCalls());

    touch().QueuePointerDown(1, {300, 300});
    touch().QueuePointerMove(0, {102, 100});
    RunFrames(1);
    // The down was queued before the move, but updates follow the order of the fingers and not
    // that of the events. Finger 1 gets an update in the frame of its own down.
    EXPECT_EQ((Calls{"down 1", "update 0", "update 1"}), TakeCalls());

    RunFrames(1);
    EXPECT_EQ((Calls{"update 0", "update 1"}), TakeCalls());

    touch().QueuePointerUp(1, {300, 300});
    touch().QueuePointerUp(0, {102, 100});
    RunFrames(1);
    // Both fingers are updated once more before they end. The ups follow the order of release, 1
    // before 0, and the taps wait until all ups are done.
    EXPECT_EQ((Calls{"update 0", "update 1", "up 1", "up 0", "tap 1", "tap 0"}), TakeCalls());

    RunFrames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(touch().GetFingers().empty());
}

TEST_F(TouchInputTest, ADownAndUpInOneFrameStillMakeAFullTap) {
    touch().QueuePointerDown(3, {100, 100});
    touch().QueuePointerUp(3, {100, 100});
    RunFrames(1);
    EXPECT_EQ((Calls{"down 3", "update 3", "up 3", "tap 3"}), TakeCalls());
}

TEST_F(TouchInputTest, ATapMustBeQuickAndStayPut) {
    struct TapCase {
        const char* name;
        int screenHeight;
        int framesHeld;  // of 1/60 s
        float moved;     // pixels
        bool expectTap;
    };
    // The limits are 12 frames (0.2 s) and 10 pixels on a screen 1920 high, and a finger that
    // reaches a limit exactly still taps. The distance scales with the screen height: 10 × 960 /
    // 1920 = 5 pixels.
    const TapCase cases[] = {
        {"quick and still", 1920, 6, 0.0f, true},
        {"held exactly the threshold", 1920, 12, 0.0f, true},
        {"held a frame too long", 1920, 13, 0.0f, false},
        {"moved exactly the distance", 1920, 2, 10.0f, true},
        {"moved too far", 1920, 2, 10.5f, false},
        {"half-height screen: distance halves", 960, 2, 5.0f, true},
        {"half-height screen: too far", 960, 2, 5.5f, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(1080, c.screenHeight);
        EXPECT_EQ(c.expectTap, IsTap(c.framesHeld, c.moved));
    }
}

TEST_F(TouchInputTest, TimesComeFromTheUnscaledClock) {
    Time::SetTimeScale(0.0f);  // game time stands still from here on
    RunFrames(3);
    touch().QueuePointerDown(0, {100, 100});
    RunFrames(1);
    // Three frames have passed before the press is queued and a fourth applies it, hence 4/60 s
    // although game time stands still.
    EXPECT_NEAR(4.0 / 60.0, touch().GetFingers().at(0).DownTime(), 1e-6);
    RunFrames(6);
    EXPECT_NEAR(0.1, touch().GetFingers().at(0).Age(), 1e-6);
    touch().QueuePointerUp(0, {100, 100});
    RunFrames(1);

    // Measured in game time, this hold would last 0 s and count as a tap.
    EXPECT_FALSE(IsTap(13, 0.0f));
}

TEST_F(TouchInputTest, AFingerKnowsWhereItStartedAndWhereItWasLastFrame) {
    std::vector<Finger> seen;
    // Stores a copy for each update, so that the states of the three frames can be compared
    // afterwards.
    touch().OnFingerUpdate().Add([&](const Finger& f) { seen.push_back(f); });
    touch().QueuePointerDown(0, {10, 10});
    RunFrames(1);
    touch().QueuePointerMove(0, {15, 10});
    // Two moves in one frame give a single update with the last position. The delta spans both:
    // (20, 12) - (10, 10) = (10, 2).
    touch().QueuePointerMove(0, {20, 12});
    RunFrames(1);
    touch().QueuePointerUp(0, {30, 12});
    RunFrames(1);

    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ((Vector2{10, 10}), seen[0].LastScreenPosition());
    EXPECT_EQ((Vector2{20, 12}), seen[1].ScreenPosition());
    EXPECT_EQ((Vector2{10, 2}), seen[1].ScreenDelta());
    EXPECT_FALSE(seen[1].IsUp());
    EXPECT_EQ((Vector2{20, 12}), seen[2].LastScreenPosition());
    EXPECT_EQ((Vector2{30, 12}), seen[2].ScreenPosition());
    EXPECT_EQ((Vector2{10, 10}), seen[2].StartScreenPosition());
    EXPECT_TRUE(seen[2].IsUp());
    // The finger went down in the first frame and up in the third, two frames apart.
    EXPECT_NEAR(2.0 / 60.0, seen[2].Age(), 1e-6);
    RunFrames(5);
    EXPECT_NEAR(2.0 / 60.0, seen[2].Age(), 1e-6);  // frozen once up
}

TEST_F(TouchInputTest, StrayEventsAreIgnoredAndARepeatedDownEndsTheHeldFinger) {
    // No finger with this index is down, so there is nothing to move or to end.
    touch().QueuePointerMove(7, {1, 1});
    touch().QueuePointerUp(7, {1, 1});
    RunFrames(1);
    EXPECT_TRUE(calls.empty());

    touch().QueuePointerDown(0, {100, 100});
    RunFrames(1);
    TakeCalls();
    touch().QueuePointerDown(0, {400, 400});
    RunFrames(1);
    // Two fingers with index 0 share this frame. The new one goes down, both are updated, and the
    // old one then ends as a normal tap after a hold of one frame.
    EXPECT_EQ((Calls{"down 0", "update 0", "update 0", "up 0", "tap 0"}), TakeCalls());
    ASSERT_EQ(1u, touch().GetFingers().size());
    EXPECT_EQ((Vector2{400, 400}), touch().GetFingers()[0].StartScreenPosition());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pointer 0 went down again without going up"));
}

TEST_F(TouchInputTest, RemovedListenersAreNotCalled) {
    int taps = 0;
    const int id = touch().OnFingerTap().Add([&](const Finger&) { ++taps; });
    EXPECT_TRUE(IsTap(2, 0.0f));
    EXPECT_TRUE(touch().OnFingerTap().Remove(id));
    // The fixture's own tap listener is still in place, so the tap is recorded while the count
    // stays at 1.
    EXPECT_TRUE(IsTap(2, 0.0f));
    EXPECT_EQ(1, taps);
}

TEST_F(TouchInputTest, TheCoverTestMarksFingersAtTheirDownAndPointerListenersHearEventsAsTheyAreApplied) {
    // Covers the left of the screen until the first press is heard, as a control that hides when pressed.
    bool coverShown = true;
    touch().SetCoverTest([&](Vector2 point) { return coverShown && point.x < 200; });
    // Hiding the cover from within the listener changes the answer for the next event of the same
    // frame.
    touch().OnPointerDown().Add([&](int id, Vector2) {
        calls.push_back("press " + std::to_string(id));
        coverShown = false;
    });
    touch().OnPointerUp().Add([&](int id, Vector2 point) {
        calls.push_back("release " + std::to_string(id) + " at " + std::to_string(static_cast<int>(point.x)));
    });

    touch().QueuePointerDown(0, {100, 100});
    touch().QueuePointerDown(1, {50, 500});
    touch().QueuePointerUp(0, {100, 100});
    RunFrames(1);

    // All three pointer events are heard before the first finger callback runs. Finger 0 goes down
    // and up within the frame, so by its end only finger 1 is left.
    EXPECT_EQ(
        (Calls{"press 0", "press 1", "release 0 at 100", "down 0", "down 1", "update 0", "update 1", "up 0", "tap 0"}),
        TakeCalls());
    ASSERT_EQ(1u, touch().GetFingers().size());
    EXPECT_FALSE(touch().GetFingers()[0].IsOverGui()) << "the cover had gone when finger 1 went down";
}

TEST_F(TouchInputTest, WithoutACoverTestNoFingerIsOverTheGui) {
    touch().QueuePointerDown(0, {100, 100});
    RunFrames(1);
    EXPECT_FALSE(touch().GetFingers()[0].IsOverGui());
}

TEST_F(TouchInputTest, AFingerRayGoesFromTheCameraThroughItsPosition) {
    auto* camera = GameObject::Create("MainCamera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    std::vector<Ray> rays;
    touch().OnFingerDown().Add([&](const Finger& f) { rays.push_back(f.GetRay(*camera)); });
    touch().QueuePointerDown(0, {540, 960});
    // The right edge of the screen at half its height, so this ray differs from the first only
    // horizontally.
    touch().QueuePointerDown(1, {1080, 960});
    RunFrames(1);

    ASSERT_EQ(2u, rays.size());
    EXPECT_TRUE(Vector3::Approximately(Vector3::Forward(), rays[0].direction));
    EXPECT_NEAR(0.0f, rays[0].origin.x, 1e-4f);
    // The right edge of the screen: the ray meets z = 0 at the view's half-width, 10 tan(30°) × aspect.
    const float along = -rays[1].origin.z / rays[1].direction.z;
    // This is 10 × 0.577 × 0.5625, about 3.25. The 30° is half of the vertical field of view,
    // which the test leaves at the camera's default.
    EXPECT_NEAR(10.0f * std::tan(30.0f * Mathf::DEG_TO_RAD) * 1080.0f / 1920.0f,
                rays[1].origin.x + rays[1].direction.x * along, 1e-3f);
}

}  // namespace
}  // namespace OrcaWorks::Platform
