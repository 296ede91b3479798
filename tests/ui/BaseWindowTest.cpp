/*
 * Drives windows frame by frame through showing, hiding, nesting and lookup, and checks their
 * state flags, canvas groups and active state in between. Windows are built on an inactive object
 * and then activated, or come from a template through the window system, which knows them only
 * after their first frame. The fixture gathers error log entries, so a test can tell a reported
 * failure from a silent one. Many expectations rest on exact frame counts at 60 frames a second,
 * so a longer or shorter sequence shows up here.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameworkTest.h"
#include "ui/BaseWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;
using TrailKnot::UIs::GameWonWindow;
using TrailKnot::UIs::LoadingWindow;
using TrailKnot::UIs::MainMenuWindow;

constexpr std::nullopt_t NONE = std::nullopt;

// A window object as templates make them: rectangle, canvas group and the window component.
template <typename T>
void BuildWindow(GameObject& root, bool activeAtStart = true) {
    RectTransform::GetOrAdd(root);
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasGroup>();
    // The start flag is set after the component is added but before the first frame, in which the
    // window starts and acts on it.
    root.AddComponent<T>()->SetActiveAtStart(activeAtStart);
}

class BaseWindowTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        windows = Systems::Orca::GetSystem<WindowSystem>();
        logSink = Log::AddSink([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it goes before the fixture does; errors logged while
        // the engine is torn down are no longer collected.
        Log::RemoveSink(logSink);
        FrameworkTest::TearDown();
    }

    template <typename T>
    T* Make(const std::string& name, GameObject* parent = nullptr, bool activeAtStart = true) {
        GameObject* object = parent != nullptr ? GameObject::CreateChild(name, *parent) : GameObject::Create(name);
        // Inactive while it is built, so that activation meets the finished object, with its
        // canvas group in place and its start flag set.
        object->SetActive(false);
        BuildWindow<T>(*object, activeAtStart);
        object->SetActive(true);
        return object->GetComponent<T>();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }

    WindowSystem* windows = nullptr;
    std::vector<std::string> errors;
    int logSink = 0;
};

TEST_F(BaseWindowTest, AppearTakesTwoFramesEndsVisibleWithInputBlockingOnAndTheBlockerOff) {
    auto* window = Make<MainMenuWindow>("Menu");
    GameObject* blocker = GameObject::CreateChild("Blocker", window->GetGameObject());
    window->SetBlockerObject(blocker);
    window->Appear(NONE, NONE);
    EXPECT_TRUE(window->IsAppearing());
    EXPECT_FALSE(window->IsVisible());
    Frames(2);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_FALSE(window->IsAppearing());
    EXPECT_TRUE(window->FadeGroup()->BlocksRaycasts());
    EXPECT_FALSE(blocker->IsActiveSelf());

    // The last argument asks for the object to be deactivated once hidden; the curtain test passes
    // false and its object stays active.
    window->Disappear(NONE, NONE, true);
    Frames(2);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->FadeGroup()->BlocksRaycasts());
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(window->FadeGroup()->IsInteractable()) << "the sequence never touches the interactable flag";
}

TEST_F(BaseWindowTest, AppearWhileAppearingIsIgnoredAndAppearWhenVisibleRunsAgain) {
    auto* window = Make<MainMenuWindow>("Menu");
    window->Appear(NONE, NONE);
    Frames(1);
    window->Appear(NONE, NONE);  // still appearing: nothing new
    // This is the second frame of the first sequence. Had the repeated call started over, the
    // window would need two frames from here and would not be visible yet.
    Frames(1);
    EXPECT_TRUE(window->IsVisible());
    window->Appear(NONE, NONE);
    EXPECT_TRUE(window->IsAppearing()) << "a visible window runs the whole sequence again";
    Frames(2);
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(BaseWindowTest, HiddenWhileAppearingEndsHiddenAndCanBeShownAgain) {
    auto* window = Make<MainMenuWindow>("Menu");
    window->Appear(NONE, NONE);
    Frames(1);
    window->Disappear(NONE, NONE, true);  // both run side by side; the later one decides
    // Longer than either sequence needs: one frame is left of the appearing and the hiding takes
    // two.
    Frames(4);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(window->IsAppearing()) << "deactivation ended the appear routine";

    window->Appear(NONE, NONE);
    Frames(2);
    EXPECT_TRUE(window->IsVisible()) << "the window is not stuck as appearing";
}

TEST_F(BaseWindowTest, AnAppearEndsARunningDisappearSoTheWindowStaysShownAndActive) {
    // A screen hidden (and to be deactivated) and shown again a frame later, as when play starts in the frame
    // a restarted level becomes ready; and a screen with a curtain inside, shown again while the curtain fades.
    GameObject* outer = GameObject::Create("Outer");
    outer->SetActive(false);
    BuildWindow<GameWonWindow>(*outer);
    BuildWindow<LoadingWindow>(*GameObject::CreateChild("Curtain", *outer));
    outer->SetActive(true);
    auto* screen = outer->GetComponent<GameWonWindow>();
    auto* curtain = outer->Find("Curtain")->GetComponent<LoadingWindow>();
    screen->Appear(NONE, NONE);
    // Half a second, enough for the curtain's 0.3 s fade, which the screen waits for before it
    // counts as visible.
    Frames(30);
    ASSERT_TRUE(screen->IsVisible());

    // Shown again in the same frame, one frame later, and after five frames (about 0.08 s), when
    // the curtain's 0.3 s fade is still under way. Each round starts from the shown state the one
    // before it ended in.
    for (const int framesBetween : {0, 1, 5}) {
        SCOPED_TRACE(framesBetween);
        screen->Disappear(NONE, NONE, true);
        Frames(framesBetween);
        screen->Appear(NONE, NONE);
        // Checked before another frame runs: the call to Appear itself has to end the hiding, in
        // the screen and in the curtain inside it.
        EXPECT_FALSE(screen->IsDisappearing());
        EXPECT_FALSE(curtain->IsDisappearing());
        // Forty frames (0.67 s) outlast a full curtain fade, so a hiding that had survived would
        // have finished and deactivated the object by now.
        Frames(40);
        EXPECT_TRUE(screen->IsVisible());
        EXPECT_TRUE(curtain->IsVisible());
        EXPECT_TRUE(outer->IsActiveSelf()) << "the hiding that would deactivate it was ended";
        EXPECT_TRUE(screen->FadeGroup()->BlocksRaycasts());
        EXPECT_FLOAT_EQ(curtain->FadeGroup()->Alpha(), 1.0f);
    }
}

TEST_F(BaseWindowTest, NestedWindowsAppearWithTheirParentWhichWaitsForThem) {
    // A curtain two levels below a screen: built with it, as a template builds the whole tree before activation.
    GameObject* outer = GameObject::Create("Outer");
    outer->SetActive(false);
    BuildWindow<GameWonWindow>(*outer);
    GameObject& panel = *GameObject::CreateChild("Panel", *outer);
    BuildWindow<LoadingWindow>(*GameObject::CreateChild("Inner", panel));
    outer->SetActive(true);
    auto* outerWindow = outer->GetComponent<GameWonWindow>();
    auto* innerWindow = outer->Find("Panel/Inner")->GetComponent<LoadingWindow>();
    // The curtain is found through the panel between them, which holds no window of its own.
    ASSERT_EQ(outerWindow->Windows().size(), 1u);

    outerWindow->Appear(NONE, NONE);
    EXPECT_TRUE(innerWindow->IsAppearing());
    // A menu window with nothing inside it is visible after two frames; here the curtain's fade
    // holds the screen back.
    Frames(2);
    EXPECT_FALSE(outerWindow->IsVisible()) << "the curtain inside still fades in";
    Frames(30);
    EXPECT_TRUE(innerWindow->IsVisible());
    EXPECT_TRUE(outerWindow->IsVisible());

    outerWindow->Disappear(NONE, NONE, true);
    Frames(30);
    EXPECT_FALSE(innerWindow->IsVisible());
    EXPECT_TRUE(outer->Find("Panel/Inner")->IsActiveSelf()) << "children are never deactivated by their parent";
}

TEST_F(BaseWindowTest, AWindowNotActiveAtStartHidesAndDeactivatesItself) {
    auto* window = Make<MainMenuWindow>("Menu", nullptr, false);
    // Nothing calls Disappear here: the window hides itself when it starts.
    Frames(3);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
}

TEST_F(BaseWindowTest, WindowSystemFindsTheLatestRegisteredAndShowNeverCreates) {
    windows->Show<MainMenuWindow>();
    EXPECT_TRUE(errors.empty());
    auto* first = Make<MainMenuWindow>("First");
    auto* second = Make<MainMenuWindow>("Second");
    EXPECT_EQ(windows->Get<MainMenuWindow>(), nullptr) << "windows register when they first start";
    Frames(1);
    EXPECT_EQ(windows->Get<MainMenuWindow>(), second);
    // Destroying the newest takes it off the register at once, without a frame in between, so the
    // lookup falls back to the one before it.
    second->GetGameObject().DestroyImmediate();
    EXPECT_EQ(windows->Get<MainMenuWindow>(), first);
}

TEST_F(BaseWindowTest, ForceGetCreatesFromTheTemplateAndTwiceInAFrameMakesTwo) {
    // The entry is named after the window class, the name that the report of a missing template
    // quotes.
    windows->SetWindowTemplates({WindowTemplate{
        "MainMenuWindow", Template("MainMenu", [](GameObject& root) { BuildWindow<MainMenuWindow>(root); })}});
    auto* first = windows->ForceGet<MainMenuWindow>();
    auto* second = windows->ForceGet<MainMenuWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "the first is registered only when it starts";
    Frames(1);
    // Both copies have started by now, so the later one is found and no third is made.
    EXPECT_EQ(windows->ForceGet<MainMenuWindow>(), second);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BaseWindowTest, AMissingOrMismatchedTemplateIsReportedAndGivesNone) {
    EXPECT_EQ(windows->ForceGet<GameWonWindow>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GameWonWindow window template can't be found"), std::string::npos) << errors[0];

    // Carries the right name but builds another class, so the mismatch can only be seen on the
    // built copy.
    const WindowTemplate wrong{"GameWonWindow",
                               Template("Menu", [](GameObject& root) { BuildWindow<MainMenuWindow>(root); })};
    EXPECT_EQ(windows->Create<GameWonWindow>(&wrong), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // A copy left alive would start and register in this frame, and the lookup below would find
    // it.
    Frames(1);
    EXPECT_EQ(windows->Get<MainMenuWindow>(), nullptr) << "the refused copy is gone";
}

TEST_F(BaseWindowTest, CurtainFadesInOverThreeTenthsAndOutStayingActive) {
    auto* curtain = Make<LoadingWindow>("Curtain");
    EXPECT_FLOAT_EQ(curtain->FadeGroup()->Alpha(), 1.0f) << "a curtain present from the start covers the screen";
    curtain->Appear(NONE, NONE);
    EXPECT_FLOAT_EQ(curtain->FadeGroup()->Alpha(), 0.0f);
    // Ten frames are 0.17 s, a little over half of the 0.3 s fade. The wide bounds leave room for
    // easing and for the frame in which the fade begins.
    Frames(10);
    EXPECT_GT(curtain->FadeGroup()->Alpha(), 0.2f);
    EXPECT_LT(curtain->FadeGroup()->Alpha(), 0.8f);
    Frames(20);
    EXPECT_TRUE(curtain->IsVisible());
    EXPECT_FLOAT_EQ(curtain->FadeGroup()->Alpha(), 1.0f);

    curtain->Disappear(NONE, NONE, false);
    // About 0.08 s into the fade, well before its end, when raycasts are let through again.
    Frames(5);
    EXPECT_TRUE(curtain->FadeGroup()->BlocksRaycasts()) << "the fading curtain swallows taps";
    Frames(25);
    EXPECT_FALSE(curtain->IsVisible());
    EXPECT_FLOAT_EQ(curtain->FadeGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(curtain->FadeGroup()->BlocksRaycasts());
    EXPECT_TRUE(curtain->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace OrcaWorks::UI
