/*
 * Checks that a FrameDrawing reused from frame to frame gives the same draw list as
 * DrawListBuilder::Build makes from nothing. Scene sets up the camera, ball, image and text, and
 * each case changes one thing in it between two builds. The first build has to come before the
 * change, because it gives the drawing something to keep. A last build two frames later catches
 * parts that went stale through time alone.
 */
#include "drawing/FrameDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/DrawListBuilder.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Drawing {
namespace {

using namespace Platform;

// A camera over a ball, and a screen with a picture and a text over them.
struct Scene {
    Scene() {
        Screen::SetSize(60, 60);
        GameObject* eye = GameObject::Create("Camera");
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        ball = GameObject::Create("Ball")->AddComponent<MeshRenderer>();
        ball->SetShape(PrimitiveShape::Sphere);
        auto look = std::make_shared<Material>();
        look->color = Color::Red();
        ball->SetMaterial(look);
        Canvas* canvas = Testing::MakeCanvas("hud");
        hand = Testing::MakeImage(canvas->GetGameObject(), "hand", {5, 5, 10, 10});
        text = Testing::MakeRectChild(canvas->GetGameObject(), "time", {0, 40, 60, 20})->AddComponent<Text>();
        text->SetText("2:00");
        Engine::Current().RunFrames(1);
    }
    Camera* camera;
    MeshRenderer* ball;
    UIImage* hand;
    Text* text;
};

using FrameDrawingTest = Testing::EngineTest;

// Frame after frame the kept frame is the frame a fresh build makes, whatever changed between them: a screen's
// picture moving (the scene's part is kept), the scene itself, the screen's size, a burst that moves with time.
TEST_F(FrameDrawingTest, EachFrameIsTheFrameAFreshBuildMakes) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}},
        {"the hand moves",
         [](Scene& s) {
             RectTransform::GetOrAdd(s.hand->GetGameObject()).SetAnchoredPosition({20, 9});
         }},
        {"the hand fades",
         [](Scene& s) {
             s.hand->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
         }},
        {"the time goes on", [](Scene& s) { s.text->SetText("1:59"); }},
        {"the ball moves",
         [](Scene& s) {
             // The camera shows 2 units over 60 pixels, so half a unit shifts the ball by 15
             // pixels.
             s.ball->GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
         }},
        {"the ball goes", [](Scene& s) { s.ball->GetGameObject().SetActive(false); }},
        {"the ball's look changes in place",
         [](Scene& s) {
             // The colour changes inside the same Material object, which is then set again. Its
             // address stays the same, so a comparison of pointers alone would miss the change and
             // keep a red ball.
             s.ball->GetMaterial()->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
             s.ball->SetMaterial(s.ball->GetMaterial());
         }},
        {"the screen is resized", [](Scene&) { Screen::SetSize(30, 50); }},
        {"a burst plays on",
         [](Scene& s) {
             // The duration of 1 s outlasts the frames this case runs, 3 here and 2 more in the
             // loop.
             s.ball->GetGameObject().AddComponent<ParticleEffect>()->SetDuration(1.0f);
             Engine::Current().RunFrames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the Scene, whose constructor creates its objects in the current
        // engine.
        Engine::Reset();
        Scene scene;
        FrameDrawing drawing;
        // Without this first build the next comparison would set two fresh builds against each
        // other and prove nothing about kept parts.
        ASSERT_EQ(drawing.Build(*scene.camera), DrawListBuilder::Build(*scene.camera));
        c.change(scene);
        EXPECT_EQ(drawing.Build(*scene.camera), DrawListBuilder::Build(*scene.camera));
        Engine::Current().RunFrames(2);
        EXPECT_EQ(drawing.Build(*scene.camera), DrawListBuilder::Build(*scene.camera)) << "two frames later";
    }
}

}  // namespace
}  // namespace OrcaWorks::Drawing
