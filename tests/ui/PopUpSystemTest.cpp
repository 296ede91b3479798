// Pop-ups made from the shipped templates inside the main canvas's safe area: creation, the background tap, the
// self-destruction, closing while appearing, and the toast's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/WindowTemplateReader.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameworkTest.h"
#include "ui/PopUpSystem.h"
#include "ui/QuitLevelPopUp.h"
#include "ui/StaticMainCanvas.h"
#include "ui/ToastMessageWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;

// Reads the template from the content folder of the source tree, so an edit to a shipped window
// file can change what these tests see.
WindowTemplate Shipped(const std::string& file) {
    return TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/" + file);
}

// Gives each test the window and pop-up systems with shipped templates, a live main canvas, and a
// list of the error lines logged after set-up.
class PopUpSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        windows = Systems::Orca::GetSystem<WindowSystem>();
        // The toast is a window, not a pop-up, so its template goes to the window system.
        windows->SetWindowTemplates({Shipped("static_main.json"), Shipped("toast.json")});
        popUps = Systems::Orca::GetSystem<PopUpSystem>();
        popUps->SetPopupTemplates({Shipped("quit_level.json")});
        // The main scene's canvas is there (and registered) before any pop-up is asked for.
        windows->ForceGet<StaticMainCanvas>();
        Frames(1);
        // Added last, so that errors logged during set-up do not count towards a test's total. The
        // lambda holds this, so the sink has to be removed before the fixture goes.
        logSink = Log::AddSink([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        Log::RemoveSink(logSink);
        FrameworkTest::TearDown();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }
    // A Ref turns false once its object is destroyed, so a test can ask about a closed pop-up
    // without touching it.
    static bool Exists(const Ref<QuitLevelPopUp>& popUp) { return static_cast<bool>(popUp); }

    WindowSystem* windows = nullptr;
    PopUpSystem* popUps = nullptr;
    std::vector<std::string> errors;
    int logSink = 0;
};

TEST_F(PopUpSystemTest, ShowMakesThePopUpLastInTheSafeAreaAndTwiceInOneFrameMakesTwo) {
    RectTransform* safeArea = popUps->safeAreaRect();
    ASSERT_NE(safeArea, nullptr);
    // The safe area may already have children from the canvas template, so counts and indices are
    // taken relative to this.
    const std::size_t before = safeArea->GetTransform().ChildCount();
    popUps->Show<QuitLevelPopUp>();
    popUps->Show<QuitLevelPopUp>();  // the first registers only when it starts
    EXPECT_EQ(safeArea->GetTransform().ChildCount(), before + 2);
    // Lets both copies start, which is when they register.
    Frames(1);
    EXPECT_EQ(popUps->popUps().size(), 2u);
    auto* last = popUps->Get<QuitLevelPopUp>();
    ASSERT_NE(last, nullptr);
    // The two new children sit at before and before + 1; Get returns the later one.
    EXPECT_EQ(&safeArea->GetTransform().GetChild(before + 1), &last->GetTransform()) << "drawn above the earlier one";
    Frames(30);
    EXPECT_TRUE(popUps->IsVisible<QuitLevelPopUp>());
    EXPECT_FLOAT_EQ(last->contentsRect()->GetTransform().LocalScale().x, 1.0f) << "the panel has grown in";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PopUpSystemTest, ABackgroundTapClosesAndDestroysItOnceAndTheNextShowMakesAFreshCopy) {
    popUps->Show<QuitLevelPopUp>();
    Frames(30);
    Ref<QuitLevelPopUp> shown(popUps->Get<QuitLevelPopUp>());
    ASSERT_TRUE(shown);
    shown->backgroundButton()->Click();
    // No frame runs between the clicks, so this one reaches a pop-up that is closing but still
    // exists.
    shown->backgroundButton()->Click();  // the second finds it disappearing
    EXPECT_TRUE(shown->IsDisappearing());
    Frames(2);
    EXPECT_FALSE(Exists(shown)) << "destroyed at the end of the frame its closing completed";
    EXPECT_EQ(popUps->Get<QuitLevelPopUp>(), nullptr) << "and unregistered";

    popUps->Show<QuitLevelPopUp>();
    Frames(1);
    auto* fresh = popUps->Get<QuitLevelPopUp>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAppearing());
}

TEST_F(PopUpSystemTest, APopUpClosedWhileAppearingEndsDestroyed) {
    popUps->Show<QuitLevelPopUp>();
    // One frame is enough to register the pop-up but not to finish its growth, which is the state
    // this test needs.
    Frames(1);
    Ref<QuitLevelPopUp> popUp(popUps->Get<QuitLevelPopUp>());
    ASSERT_TRUE(popUp && popUp->IsAppearing());
    popUps->Hide<QuitLevelPopUp>();  // the panel is still growing
    Frames(3);
    EXPECT_FALSE(Exists(popUp));
    Frames(30);  // the appear routine and the panel's tween end with it, touching nothing
    EXPECT_TRUE(popUps->popUps().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PopUpSystemTest, HideAllClosesEveryPopUpAndDoesNothingWithoutOne) {
    // Called with nothing open: it must leave the system usable for the pop-ups made next.
    popUps->HideAll();
    const std::size_t before = popUps->safeAreaRect()->GetTransform().ChildCount();
    popUps->Show<QuitLevelPopUp>();
    // Create only makes the pop-up and leaves showing it to the caller, hence the explicit Appear;
    // Show does both.
    popUps->Create<QuitLevelPopUp>()->Appear(std::nullopt, std::nullopt);
    Frames(30);
    ASSERT_EQ(popUps->popUps().size(), 2u);
    popUps->HideAll();
    Frames(3);
    EXPECT_TRUE(popUps->popUps().empty());
    EXPECT_EQ(popUps->safeAreaRect()->GetTransform().ChildCount(), before) << "none is left";
}

TEST_F(PopUpSystemTest, AMissingTemplateIsReportedAndShowDoesNothing) {
    // Replaces the shipped list with an empty one, so the lookup by type finds nothing and logs
    // the first error.
    popUps->SetPopupTemplates({});
    popUps->Show<QuitLevelPopUp>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("QuitLevelPopUp pop-up template can't be found"), std::string::npos) << errors[0];
    // A template handed over directly skips the lookup, but this one describes a toast and not the
    // requested pop-up, so Create returns null and logs a second error.
    const WindowTemplate notAPopUp = Shipped("toast.json");
    EXPECT_EQ(popUps->Create<QuitLevelPopUp>(&notAPopUp), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

// Frames of the fixed step from the call: alpha 1 from 0.1 s, fading from 1.3 s, gone at 1.4 s; the line slides
// up over 2 s.
TEST_F(PopUpSystemTest, AToastFadesInStaysAndFadesOutWhileItsLineSlidesUp) {
    auto* toast = windows->ForceGet<ToastMessageWindow>();
    ASSERT_NE(toast, nullptr);
    toast->Appear(std::nullopt, std::nullopt);
    toast->ShowPanel("No way out!");
    CanvasGroup& line = *toast->TextCanvasGroup();
    // Tolerance for alphas read just as a fade ends, where summed frame steps may land a hair off
    // 1.
    constexpr float NEAR = 1e-4f;
    EXPECT_EQ(toast->ToastText()->GetText(), "No way out!");
    EXPECT_FLOAT_EQ(line.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(toast->TextPanelRect()->AnchoredPosition().y, -250.0f);
    // 6 frames of 1/60 s make 0.1 s, the end of the fade in.
    Frames(6);
    EXPECT_NEAR(line.Alpha(), 1.0f, NEAR);
    Frames(72);  // 1.3 s
    EXPECT_NEAR(line.Alpha(), 1.0f, NEAR);
    // Frame 84 is 1.4 s, the end of the fade out, while the slide still has 0.6 s to run.
    Frames(6);
    EXPECT_FLOAT_EQ(line.Alpha(), 0.0f);
    EXPECT_LT(toast->TextPanelRect()->AnchoredPosition().y, 0.0f) << "still sliding";
    // 6 + 72 + 6 + 36 = 120 frames, the full 2 s of the slide.
    Frames(36);
    EXPECT_FLOAT_EQ(toast->TextPanelRect()->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(toast->IsVisible()) << "the toast window stays shown between messages";
}

TEST_F(PopUpSystemTest, AToastShownAgainRestartsWithTheNewText) {
    auto* toast = windows->ForceGet<ToastMessageWindow>();
    toast->Appear(std::nullopt, std::nullopt);
    toast->ShowPanel("first");
    // Half a second in, the first message is fully opaque and part of the way up, so the zero
    // alpha and -250 below prove a reset.
    Frames(30);
    toast->ShowPanel("second");
    EXPECT_FLOAT_EQ(toast->TextCanvasGroup()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(toast->TextPanelRect()->AnchoredPosition().y, -250.0f);
    // This is frame 108 of the first message, whose own timing would have hidden the line at frame
    // 84; full alpha therefore shows that the old schedule was dropped.
    Frames(6 + 72);
    EXPECT_EQ(toast->ToastText()->GetText(), "second");
    EXPECT_NEAR(toast->TextCanvasGroup()->Alpha(), 1.0f, 1e-4f) << "1.2 s of full alpha counted from the new call";
}

}  // namespace
}  // namespace OrcaWorks::UI
