// The fingertip cursor of the main canvas: where it stands for a pointer, and how it shrinks and grows back.
#include "services/FingerCursorController.h"

#include <gtest/gtest.h>

#include "content/WindowTemplateReader.h"
#include "framework/Orca.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/objects/GameObject.h"
#include "services/FingerCursor.h"
#include "support/FrameworkTest.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

// Builds the main canvas from its JSON window template and takes the controller and cursor found
// there, so the tests drive the same object tree the template describes. Both pointers are
// borrowed from the canvas and are fetched again for each test.
class FingerCursorControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        auto* windows = Orca::GetSystem<UI::WindowSystem>();
        windows->SetWindowTemplates(
            {TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/static_main.json")});
        // The templates have to be set before this call, since ForceGet makes the canvas from
        // them.
        GameObject& canvas = windows->ForceGet<UI::StaticMainCanvas>()->GetGameObject();
        controller = canvas.GetComponentInChildren<FingerCursorController>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // both pointers without checking them again.
        ASSERT_NE(controller, nullptr);
        cursor = dynamic_cast<FingerCursor*>(controller->Cursor());
        ASSERT_NE(cursor, nullptr);
        Frames(1);
    }
    static void Frames(int count) { Engine::Current().RunFrames(count); }
    float Scale() const { return cursor->Image()->GetTransform().LocalScale().x; }

    FingerCursorController* controller = nullptr;
    FingerCursor* cursor = nullptr;
};

TEST_F(FingerCursorControllerTest, APressAtTheCentreShowsTheTipAtTheCentreShrunkAfterATenthOfASecond) {
    EXPECT_FALSE(cursor->Image()->IsEnabled()) << "nothing to show before the first press";
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    TouchInput::Current().QueuePointerDown(0, centre);
    Frames(1);
    EXPECT_TRUE(cursor->Image()->IsEnabled());
    // The anchored position is the pointer's share of the screen times the controller's Size: half
    // the screen gives half of Size, and a pointer at 0 gives 0, as the last expectation checks.
    const Vector3 at = cursor->Image()->Rectangle().AnchoredPosition3D();
    EXPECT_FLOAT_EQ(at.x, controller->Size().x / 2);
    EXPECT_FLOAT_EQ(at.y, controller->Size().y / 2);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    Frames(6);
    EXPECT_NEAR(Scale(), 0.7f, 1e-4f);
    TouchInput::Current().QueuePointerMove(0, {0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(cursor->Image()->Rectangle().AnchoredPosition().x, 0.0f) << "it follows the held pointer";
}

TEST_F(FingerCursorControllerTest, AReleaseMidShrinkGrowsBackFromWhereTheShrinkStopped) {
    TouchInput::Current().QueuePointerDown(0, {100, 100});
    // The whole shrink takes about six frames, so three frames stop it strictly between 1 and 0.7.
    Frames(3);
    const float stopped = Scale();
    EXPECT_LT(stopped, 1.0f);
    EXPECT_GT(stopped, 0.7f);
    TouchInput::Current().QueuePointerUp(0, {100, 100});
    Frames(1);
    EXPECT_LE(Scale(), 1.0f);
    // A growth that started again from 0.7 would drop below the stopped scale here; the small
    // tolerance covers rounding only.
    EXPECT_GT(Scale(), stopped - 1e-4f) << "growing from where it was, not from 0.7";
    Frames(6);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // The image is still enabled while it grows, so hiding it takes one more frame after full size
    // is reached.
    Frames(1);
    EXPECT_FALSE(cursor->Image()->IsEnabled()) << "grown back, it goes: no pointer is known once lifted";
    TouchInput::Current().QueuePointerDown(0, {50, 50});
    Frames(1);
    EXPECT_TRUE(cursor->Image()->IsEnabled()) << "and comes back with the next press";
}

}  // namespace
}  // namespace OrcaWorks::Systems
