/*
 * Checks how objects in the world become draw commands, mostly by counting shapes. Shapes() builds
 * a new list from the fixture's camera on every call, so a test can change an object, a model
 * description or a setting and count again. The background is one shape in each count, and a ball
 * or a box adds a rim and a fill. Where the order of painting matters, a frame is rendered on the
 * CPU and a pixel is read instead.
 */
#include "drawing/SceneDrawing.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing/ColorSymbols.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/NullPainter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ModelDescription.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/storage/Image.h"
#include "platform/storage/PreferenceStore.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Drawing {
namespace {

using namespace Platform;

// An orthographic camera looking along +z at the origin, 100 pixels a world unit.
class SceneDrawingTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 400);
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 4 units over 400 pixels make 100 pixels a unit.
        camera->SetOrthographicSize(2.0f);
    }

    static MeshRenderer* AddBall(GameObject& parent, Vector3 position, float size, std::shared_ptr<Material> look) {
        GameObject* ball = GameObject::CreateChild("Ball", parent);
        ball->GetTransform().SetPosition(position);
        ball->GetTransform().SetLocalScale(Vector3::One() * size);
        auto* renderer = ball->AddComponent<MeshRenderer>();
        renderer->SetShape(PrimitiveShape::Sphere);
        renderer->SetMaterial(std::move(look));
        return renderer;
    }
    // NullPainter takes the whole list and counts, so no pixels are needed to compare two states.
    std::size_t Shapes() {
        NullPainter painter;
        painter.Paint(DrawListBuilder::Build(*camera));
        return painter.Shapes();
    }

    Camera* camera = nullptr;
};

TEST_F(SceneDrawingTest, LinkedSegmentsOfOneColourAreOneBodyWithoutRimsBetweenThem) {
    auto look = std::make_shared<Material>();
    look->color = {0.2f, 0.6f, 0.2f, 1.0f};
    GameObject* body = GameObject::Create("Body");
    MeshRenderer* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        // The sizes run 0.4, 0.35, 0.3, 0.25 at a spacing of 0.3, a body that tapers from head to
        // tail.
        MeshRenderer* ball =
            AddBall(*body, {0.0f, 0.3f * static_cast<float>(i), 0.0f}, 0.4f - 0.05f * static_cast<float>(i), look);
        // Links run from the head towards the tail, so a ball can be linked once the one after it
        // exists.
        if (previous != nullptr) previous->SetNextSegment(ball);
        previous = ball;
    }
    // The background, then per joint between two balls a rim piece and a fill piece.
    EXPECT_EQ(Shapes(), 1u + 3u * 2u);

    GameObject* loose = GameObject::Create("Loose");
    // These two balls overlap, being 0.3 wide and 0.2 apart, and share the body's material.
    // Without a link each still has its own rim and fill, which adds 4 shapes.
    AddBall(*loose, {1.0f, 0.0f, 0.0f}, 0.3f, look);
    AddBall(*loose, {1.0f, 0.2f, 0.0f}, 0.3f, look);
    EXPECT_EQ(Shapes(), 1u + 3u * 2u + 2u * 2u) << "balls side by side that nobody linked stay balls";
    loose->SetActive(false);

    // The material is copied because all balls share one object; recolouring that would change the
    // whole body and leave nothing to tell apart.
    auto other = std::make_shared<Material>(*look);
    other->color = Color::Red();
    // The last child is the tail's end. Three balls of the old colour leave two joints, 4 shapes,
    // and the red ball adds 2, so the count with the background is 7.
    body->GetChildren().back()->GetComponent<MeshRenderer>()->SetMaterial(other);
    EXPECT_EQ(Shapes(), 1u + 2u * 2u + 2u) << "a ball of another colour stands alone";
}

TEST_F(SceneDrawingTest, AHeadIsDrawnAboveEveryTailThatCrossesIt) {
    ModelDescription head;
    head.name = "Head";
    head.outline = PrimitiveShape::Sphere;
    ModelLibrary::Register(head);
    // Two bodies at one height, the second laid later and lying across the first one's head at the origin.
    const auto body = [this](Vector3 from, Vector3 step, Color color) {
        auto look = std::make_shared<Material>();
        look->color = color;
        GameObject* object = GameObject::Create("Body");
        MeshRenderer* previous = nullptr;
        for (int i = 0; i < 4; ++i) {
            MeshRenderer* ball = AddBall(*object, from + step * static_cast<float>(i), 0.4f, look);
            if (previous == nullptr) ball->SetCustomShape("Head");
            if (previous != nullptr) previous->SetNextSegment(ball);
            previous = ball;
        }
    };
    body({0.0f, 0.0f, 0.0f}, {0.0f, 0.3f, 0.0f}, Color{0.1f, 0.7f, 0.1f, 1.0f});
    // The balls stand at x -0.9, -0.6, -0.3 and 0, so the fourth one covers the first body's head
    // exactly. The depth is equal, and drawing in order of creation would put red on top.
    body({-0.9f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}, Color::Red());
    const Image frame = CpuPainter::Render(DrawListBuilder::Build(*camera));
    // The origin projects to the middle of the 400 x 400 picture. The head's own colour is about
    // 26 red and 178 green, the tail's 255 and 0, so a limit of 100 on each channel separates
    // them.
    const Image::Pixel centre = frame.GetPixel(200, 199);
    EXPECT_LT(centre[0], 100) << "no red of the crossing tail on the head";
    EXPECT_GT(centre[1], 100);
}

TEST_F(SceneDrawingTest, ColourSymbolsFollowTheSetting) {
    auto look = std::make_shared<Material>();
    look->textureName = "symbol:star";
    GameObject::Create("Group")->AddComponent<MeshRenderer>()->SetMaterial(look);
    const std::size_t withSymbol = Shapes();

    PreferenceStore store((TempDir() / "prefs.json").string());
    store.SetString(ColorSymbols::SETTING_KEY, "0");
    // Writing to the store changes nothing on screen by itself; the value takes effect when it is
    // loaded.
    ColorSymbols::LoadSetting(store);
    EXPECT_EQ(Shapes(), withSymbol - 2) << "the symbol and its halo are gone";
    // Going back to 1 also leaves the setting as the first count found it, with symbols shown.
    store.SetString(ColorSymbols::SETTING_KEY, "1");
    ColorSymbols::LoadSetting(store);
    EXPECT_EQ(Shapes(), withSymbol);
}

TEST_F(SceneDrawingTest, ADescribedModelGetsItsOutlineAndDecorationsAnUnknownOneItsBox) {
    auto look = std::make_shared<Material>();
    look->textureName = "symbol:star";
    auto* renderer = GameObject::Create("Model")->AddComponent<MeshRenderer>();
    renderer->SetCustomShape("Lamp");
    renderer->SetMaterial(look);
    // The background, the box's rim and fill, the symbol's halo and the symbol.
    EXPECT_EQ(Shapes(), 5u) << "an undescribed model is its box";

    ModelDescription lamp;
    lamp.name = "Lamp";
    lamp.outline = PrimitiveShape::Sphere;
    // The second ellipse hangs on the previous segment, which this lone model does not have. It is
    // drawn all the same: background, rim, fill and two ellipses make 5.
    lamp.decorations = {{ModelDecorationKind::Ellipse, ModelAnchor::Top, {0.0f, -0.2f}, {0.1f, 0.1f}},
                        {ModelDecorationKind::Ellipse, ModelAnchor::Previous, {0.0f, -0.05f}, {0.05f, 0.05f}}};
    // The renderer refers to its model by name, so registering the name again changes the next
    // build without touching the renderer.
    ModelLibrary::Register(lamp);
    EXPECT_EQ(Shapes(), 5u) << "two ellipses, no symbol: the description places none";
    lamp.decorations.push_back({ModelDecorationKind::ColorSymbol, ModelAnchor::Centre, {}, {0.2f, 0.2f}});
    ModelLibrary::Register(lamp);
    EXPECT_EQ(Shapes(), 7u);

    // The contour takes the place of the outline and of all three decorations, which brings the
    // count from 7 down to 3.
    lamp.flatContour = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
    ModelLibrary::Register(lamp);
    EXPECT_EQ(Shapes(), 3u) << "a flat contour is painted alone, rim and fill";
}

TEST_F(SceneDrawingTest, BurstShowsWhilePlayingAndFadesOut) {
    GameObject* object = GameObject::Create("Burst");
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->SetDuration(1.0f);
    effect->Play();
    RunFrames(1);
    EXPECT_GT(Shapes(), 10u) << "a flash and a ring of sparks";
    RunFrames(60);  // past its short animation
    // Just the background is left, although the burst's object is still active.
    EXPECT_EQ(Shapes(), 1u);
}

}  // namespace
}  // namespace OrcaWorks::Drawing
