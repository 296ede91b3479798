/*
 * Checks how canvases map their units to screen pixels, which canvas counts as a root one and in
 * what order root canvases are drawn, how a safe-area rectangle follows the screen, and which
 * setters raise the engine's drawn revision. Most layout checks take a rectangle's world corners,
 * project them to the screen through a camera or straight through for an overlay, and compare them
 * with an expected pixel rectangle. Canvas units come from a reference height of 1920, so a screen
 * 960 pixels high shows each unit as half a pixel. Screen size and safe area are set through
 * static calls, and layout follows them on the next frame or as soon as it is queried.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::MakeCanvas;
using Testing::MakeRectChild;

// The screen points of a rectangle's corners, bottom-left first, seen through `camera` (none: overlay).
std::array<Vector2, 4> ScreenCorners(RectTransform& rect, const Camera* camera) {
    // The projection keeps the index of each corner, which ExpectScreenRect relies on: index 0 is
    // the bottom-left corner and index 2 the top-right one.
    std::array<Vector3, 4> world;
    rect.GetWorldCorners(world);
    std::array<Vector2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) screen[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    return screen;
}

// Compares two opposite corners, which is enough to fix a rectangle whose sides run along the
// screen axes.
void ExpectScreenRect(Rect expected, const std::array<Vector2, 4>& corners, float tolerance = 1e-2f) {
    EXPECT_NEAR(expected.x, corners[0].x, tolerance);
    EXPECT_NEAR(expected.y, corners[0].y, tolerance);
    EXPECT_NEAR(expected.XMax(), corners[2].x, tolerance);
    EXPECT_NEAR(expected.YMax(), corners[2].y, tolerance);
}

using CanvasTest = Testing::EngineTest;

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInUnitsOfTheReferenceHeight) {
    struct ScreenCase {
        int width, height;
        float expectedScale;
        Vector2 expectedUnits;
    };
    // The scale is the height divided by 1920, whatever the width. The landscape case gives 1080 /
    // 1920 = 0.5625, so its 1920 pixels of width become about 3413.3 units while the height stays
    // at 1920 units.
    const ScreenCase cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        {1440, 2560, 2560.0f / 1920.0f, {1080, 1920}},
        {1920, 1080, 0.5625f, {1920 / 0.5625f, 1920}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto& rect = *canvas->GetGameObject().GetComponent<RectTransform>();
    // Created once, before the loop, so each screen size has to move and scale the same button
    // again.
    auto& button = *MakeRectChild(canvas->GetGameObject(), "Button", {100, 200, 50, 50})->GetComponent<RectTransform>();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        RunFrames(1);
        EXPECT_NEAR(c.expectedScale, canvas->ScaleFactor(), 1e-5f);
        EXPECT_NEAR(c.expectedUnits.x, rect.GetRect().width, 1e-2f);
        EXPECT_NEAR(c.expectedUnits.y, rect.GetRect().height, 1e-2f);
        ExpectScreenRect({0, 0, static_cast<float>(c.width), static_cast<float>(c.height)},
                         ScreenCorners(rect, nullptr));
        const float s = c.expectedScale;
        ExpectScreenRect({100 * s, 200 * s, 50 * s, 50 * s}, ScreenCorners(button, nullptr));
    }
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
    Screen::SetSize(540, 960);  // half the reference height: two canvas units per pixel
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        GameObject* cameraObject = GameObject::Create("UICamera");
        // The camera is moved and turned so that the canvas must take over its full pose; with a
        // camera at the origin, a canvas that ignored it could still pass.
        cameraObject->GetTransform().SetPosition({3, -2, 10});
        cameraObject->GetTransform().SetEulerAngles({0, 30, 0});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        Canvas* canvas = MakeCanvas("Canvas", 0, CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(50);

        auto& rect = *canvas->GetGameObject().GetComponent<RectTransform>();
        // The z of a screen point is its distance in front of the camera, so it has to equal the
        // plane distance. No frame runs in this test: the canvas must already be placed when it is
        // read.
        EXPECT_NEAR(50.0f, camera->WorldToScreenPoint(canvas->GetTransform().Position()).z, 1e-3f);
        ExpectScreenRect({0, 0, 540, 960}, ScreenCorners(rect, camera));
        GameObject* buttonObject = MakeRectChild(canvas->GetGameObject(), "Button", {100, 200, 50, 50});
        auto& button = *buttonObject->GetComponent<RectTransform>();
        // At 960 pixels of height the scale is 0.5, which turns the area 100, 200, 50, 50 into 50,
        // 100, 25, 25 pixels in both projections.
        ExpectScreenRect({50, 100, 25, 25}, ScreenCorners(button, camera));
        EXPECT_EQ(camera, canvas->EventCamera());

        // Both objects go at once, so the second projection does not meet the first one's camera
        // or canvas.
        cameraObject->DestroyImmediate();
        canvas->GetGameObject().DestroyImmediate();
    }
}

TEST_F(CanvasTest, WorldSpaceAndNestedCanvasesStayWhereTheyArePut) {
    Canvas* world = MakeCanvas("World", 0, CanvasRenderMode::WorldSpace);
    world->GetTransform().SetPosition({5, 6, 7});
    auto& worldRect = *world->GetGameObject().GetComponent<RectTransform>();
    worldRect.SetSizeDelta({4, 3});
    Canvas* root = MakeCanvas("Root");
    GameObject* nestedObject = MakeRectChild(root->GetGameObject(), "Nested", {10, 20, 30, 40});
    auto* nested = nestedObject->AddComponent<Canvas>();

    RunFrames(1);

    EXPECT_TRUE(Vector3::Approximately({5, 6, 7}, world->GetTransform().Position()));
    EXPECT_EQ((Vector2{4, 3}), worldRect.GetRect().Size());
    EXPECT_FALSE(nested->IsRootCanvas());
    // The rectangle's pivot is its bottom-left corner and the root's scale is 1 on the default
    // screen, so the world position equals the offset given to MakeRectChild.
    EXPECT_TRUE(Vector3::Approximately({10, 20, 0}, nestedObject->GetTransform().Position()));
    // The nested canvas is missing from the list, and the two root canvases share order 0, so they
    // come in scene order.
    EXPECT_EQ((std::vector<Canvas*>{world, root}), Canvas::RootCanvasesInDrawOrder());
    // What is drawn under the nested canvas is drawn with the root one; an object outside every canvas has none.
    GameObject* inside = MakeRectChild(*nestedObject, "Inside", {0, 0, 1, 1});
    EXPECT_EQ(root, Canvas::RootCanvasOf(*inside));
    EXPECT_EQ(root, Canvas::RootCanvasOf(*nestedObject));
    EXPECT_EQ(world, Canvas::RootCanvasOf(world->GetGameObject()));
    EXPECT_EQ(nullptr, Canvas::RootCanvasOf(*GameObject::Create("Outside")));
}

TEST_F(CanvasTest, RootCanvasesTieInSceneOrderWhateverOrderTheyWereEnabledIn) {
    Canvas* second = MakeCanvas("Second");
    Canvas* first = MakeCanvas("First");
    // Puts the canvas created second ahead of the one created first, so creation order and scene
    // order disagree.
    first->GetTransform().SetAsFirstSibling();
    Scene& other = engine().Scenes().CreateScene("Other");
    auto* later = GameObject::Create("Later", &other)->AddComponent<Canvas>();
    // Sorting order outranks scene order: this object is in the first scene, yet it is expected
    // after "Later" from the second one.
    Canvas* onTop = MakeCanvas("OnTop", 1);
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetAsFirstSibling();
    GameObject* child = GameObject::CreateChild("Child", *holder);
    // Its parent carries no canvas, so this one is a root canvas although it sits on a child
    // object. It comes first because "Holder" was moved to the front of the scene.
    auto* nestedFirst = child->AddComponent<Canvas>();
    EXPECT_EQ((std::vector<Canvas*>{nestedFirst, first, second, later, onTop}), Canvas::RootCanvasesInDrawOrder());

    // Two ways of leaving the list: the component is switched off, or its object is made inactive.
    first->SetEnabled(false);
    child->SetActive(false);
    EXPECT_EQ((std::vector<Canvas*>{second, later, onTop}), Canvas::RootCanvasesInDrawOrder());

    // Both are enabled again after the others, and still return to their places by scene order
    // instead of joining at the end.
    first->SetEnabled(true);
    child->SetActive(true);
    // Destroy() takes effect later, with the frame run below, so the list has to leave the canvas
    // out before the object is gone and stay the same afterwards.
    second->GetGameObject().Destroy();
    EXPECT_EQ((std::vector<Canvas*>{nestedFirst, first, later, onTop}), Canvas::RootCanvasesInDrawOrder())
        << "a canvas whose object is about to be destroyed is no longer found";
    RunFrames(1);
    EXPECT_EQ((std::vector<Canvas*>{nestedFirst, first, later, onTop}), Canvas::RootCanvasesInDrawOrder());
}

TEST_F(CanvasTest, ASafeAreaFitterKeepsItsRectangleOnTheSafeArea) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* safeObject = GameObject::CreateChild("SafeArea", canvas->GetGameObject());
    safeObject->AddComponent<SafeAreaFitter>();
    auto& safe = *safeObject->GetComponent<RectTransform>();
    // With no safe area set, the fitter covers the whole default screen, and does so before any
    // frame has run.
    ExpectScreenRect({0, 0, 1080, 1920}, ScreenCorners(safe, nullptr));

    Screen::SetSafeArea({0, 100, 1080, 1720});
    RunFrames(1);
    // The anchors are the safe area's edges as fractions of the screen: from 100 / 1920 at the
    // bottom to (100 + 1720) / 1920 at the top.
    EXPECT_NEAR(100.0f / 1920.0f, safe.AnchorMin().y, 1e-6f);
    EXPECT_NEAR(1820.0f / 1920.0f, safe.AnchorMax().y, 1e-6f);
    ExpectScreenRect({0, 100, 1080, 1720}, ScreenCorners(safe, nullptr));

    // A new screen size and notch apply as soon as the pointer is tested, before any late update.
    Screen::SetSize(540, 960);
    Screen::SetSafeArea({20, 0, 500, 900});
    auto& top = RectTransform::GetOrAdd(*GameObject::CreateChild("TopBar", *safeObject));
    // Stretches the bar along the top edge of the safe area and hangs it down from there. At scale
    // 0.5 its 100 units are 50 pixels, so it spans 850 to 900 in height: the tap at 880 hits it
    // and the one at 845 passes below.
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 100});
    UIImage* bar = top.GetGameObject().AddComponent<UIImage>();
    EXPECT_EQ(bar, UIRaycaster::Raycast({270, 880}));  // the bar: 50 pixels under the safe top at 900
    EXPECT_EQ(nullptr, UIRaycaster::Raycast({270, 845}));
}

// What the scene walk reads of the screens and the camera counts a change when it changes, the countdown's text
// among it; the same text or colour set again, as a layout or a label may do every frame, counts nothing.
TEST_F(CanvasTest, ScreenAndCameraSettersCountAChangeOnlyWhenTheValueChanges) {
    struct Shown {
        Canvas* canvas;
        UIImage* image;
        Text* text;
        CanvasGroup* group;
        Camera* camera;
    };
    struct Case {
        std::string name;
        std::function<void(Shown&)> change;
        bool counts;
    };
    // The "same" cases repeat the values the scene starts with: the text "2:00" set below, a white
    // image and a group alpha of 1. If one of those starting values changes, its case has to
    // change too.
    const std::vector<Case> cases = {
        {"text", [](Shown& s) { s.text->SetText("1:59"); }, true},
        {"same text", [](Shown& s) { s.text->SetText("2:00"); }, false},
        {"text colour", [](Shown& s) { s.text->SetColor(Color::Black()); }, true},
        {"same image colour", [](Shown& s) { s.image->SetColor(Color::White()); }, false},
        {"fill", [](Shown& s) { s.image->SetFillAmount(0.5f); }, true},
        {"sprite", [](Shown& s) { s.image->SetSprite("coin"); }, true},
        {"group alpha", [](Shown& s) { s.group->SetAlpha(0.5f); }, true},
        {"same group alpha", [](Shown& s) { s.group->SetAlpha(1.0f); }, false},
        {"rectangle size",
         [](Shown& s) {
             RectTransform::GetOrAdd(s.image->GetGameObject()).SetSizeDelta({9, 9});
         },
         true},
        {"canvas order", [](Shown& s) { s.canvas->SetSortingOrder(5); }, true},
        {"camera background", [](Shown& s) { s.camera->SetBackgroundColor(Color::White()); }, true},
        {"camera size", [](Shown& s) { s.camera->SetOrthographicSize(9.0f); }, true},
        {"screen size", [](Shown&) { Screen::SetSize(540, 960); }, true},
        {"frames of a laid-out screen", [](Shown&) { Engine::Current().RunFrames(5); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new engine and a newly built scene, so no change carries over to the
        // next. The engine is asked for through Engine::Current() from here on, since the earlier
        // one has been replaced.
        Engine::Reset();
        Shown scene{};
        scene.camera = GameObject::Create("camera")->AddComponent<Camera>();
        scene.canvas = MakeCanvas("hud");
        scene.group = scene.canvas->GetGameObject().AddComponent<CanvasGroup>();
        scene.image = Testing::MakeImage(scene.canvas->GetGameObject(), "bar", {0, 0, 100, 20});
        scene.text = MakeRectChild(scene.canvas->GetGameObject(), "time", {0, 0, 100, 20})->AddComponent<Text>();
        scene.text->SetText("2:00");
        // Lets the first layout settle before the revision is read; otherwise its changes could be
        // counted as the case's own.
        Engine::Current().RunFrames(1);
        const std::uint64_t before = Engine::Current().DrawnRevision();
        c.change(scene);
        // Only asks whether the revision rose, not by how much, so one setter may count several
        // changes.
        EXPECT_EQ(Engine::Current().DrawnRevision() > before, c.counts);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
