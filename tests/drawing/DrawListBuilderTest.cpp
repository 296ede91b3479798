/*
 * Builds small scenes in a fresh engine, turns them into a draw list seen through a camera and
 * paints that list on the CPU, so that drawing rules show up as exact pixels. A test adds objects,
 * calls Render and then reads single pixels, the box around a colour or the whole image. The
 * fixture's camera pointer is shared by the helpers and Render dereferences it unchecked. Tests
 * that loop over a table call Restart before a case, which replaces the engine's contents and the
 * camera, so pointers into the old scene must not be used afterwards.
 */
#include "drawing/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "drawing/CpuPainter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

constexpr int SIZE = 40;  // pixels each way; the camera shows 2 x 2 world units, so 20 pixels a unit
constexpr Image::Pixel BACKGROUND{0, 0, 255, 255};
constexpr Image::Pixel RED{255, 0, 0, 255};
constexpr Image::Pixel GREEN{0, 255, 0, 255};
constexpr Image::Pixel WHITE{255, 255, 255, 255};

class DrawListBuilderTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeScene();
    }

    // A fresh engine with only the camera, for the next case of a table.
    void Restart() {
        // The reset has to come first: the camera pointer still refers to the old scene until
        // MakeScene sets it again.
        Engine::Reset();
        MakeScene();
    }

    void MakeScene() {
        Screen::SetSize(SIZE, SIZE);
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});  // looking along +z at the origin
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view. On a square screen the same holds
        // for the width, so the view runs from -1 to 1 both ways.
        camera->SetOrthographicSize(1.0f);
        // The same blue as BACKGROUND, so a pixel that nothing has touched compares equal to it
        // exactly.
        camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    }

    // Makes a new material at each call, so a test can change the look of one shape without
    // recolouring another.
    static std::shared_ptr<Material> Look(Color color) {
        auto material = std::make_shared<Material>();
        material->color = color;
        return material;
    }

    // Returns the renderer so that the caller can go on to hide, re-sort, rotate or outline the
    // shape. The object has no parent, so the position is a world position and the scale is the
    // edge length of a cube in world units.
    static MeshRenderer* AddShape(PrimitiveShape shape, Vector3 position, float scale, Color color) {
        GameObject* object = GameObject::Create("Shape");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(Vector3::One() * scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetShape(shape);
        renderer->SetMaterial(Look(color));
        return renderer;
    }

    // Builds the draw list anew at each call, so changes made to the scene between two renders
    // show in the second.
    Image Render() const { return Drawing::CpuPainter::Render(Drawing::DrawListBuilder::Build(*camera)); }

    Camera* camera = nullptr;
};

// The box around every pixel of `pixel`'s colour, in image columns and rows; empty (count 0) when there is none.
struct Found {
    int count = 0;
    // The limits start inverted so that the first match sets all four. With no match they stay at
    // left 40 and right -1, and a check such as left >= 10 then holds trivially; that is why tests
    // also check the count or a known pixel.
    int left = SIZE, right = -1, top = SIZE, bottom = -1;
};
// Takes a predicate so that text can be found too: the edge pixels of glyphs are blends, which an
// exact colour would miss.
Found FindPixels(const Image& image, const std::function<bool(Image::Pixel)>& matches) {
    Found found;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (matches(image.GetPixel(x, y))) {
                ++found.count;
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
            }
    return found;
}
// Compares all four channels exactly, so blended or shaded pixels don't count.
Found FindPixels(const Image& image, Image::Pixel pixel) {
    return FindPixels(image, [pixel](Image::Pixel p) { return p == pixel; });
}

TEST_F(DrawListBuilderTest, CubeFillsItsProjectionOverTheBackgroundWithTheWorldsUpAtTheTop) {
    AddShape(PrimitiveShape::Cube, Vector3::Zero(), 1.0f, Color::Red());
    Image image = Render();
    ASSERT_EQ(image.Width(), SIZE);
    ASSERT_EQ(image.Height(), SIZE);
    EXPECT_EQ(image.GetPixel(SIZE / 2, SIZE / 2), RED);
    for (const auto& [x, y] : {std::pair{0, 0}, {SIZE - 1, 0}, {0, SIZE - 1}, {SIZE - 1, SIZE - 1}})
        EXPECT_EQ(image.GetPixel(x, y), BACKGROUND) << x << "," << y;
    // The unit cube spans pixels 10 to 29 each way; its dark rim adds at most one pixel round it.
    const Found red = FindPixels(image, RED);
    EXPECT_GE(red.left, 10);
    EXPECT_LE(red.right, 29);

    Restart();
    AddShape(PrimitiveShape::Cube, {0.0f, 0.5f, 0.0f}, 0.5f, Color::Red());  // world y 0.25 to 0.75
    image = Render();
    // Row 10 is the middle of the raised cube, since 20 - 0.5 * 20 = 10. Row 30 is its mirror
    // place and would be red if the image were upside down.
    EXPECT_EQ(image.GetPixel(SIZE / 2, 10), RED) << "above the centre in the world: in the upper rows";
    EXPECT_EQ(image.GetPixel(SIZE / 2, 30), BACKGROUND);
}

TEST_F(DrawListBuilderTest, HiddenShapesAreNotDrawn) {
    // Four ways for a shape to vanish: a disabled component, an inactive object, a place out of
    // view and a material list that holds only null.
    const std::function<void(MeshRenderer&)> hide[] = {
        [](MeshRenderer& r) { r.SetEnabled(false); },
        [](MeshRenderer& r) { r.GetGameObject().SetActive(false); },
        [](MeshRenderer& r) {
            // The camera stands at z = -10, so this is 10 units behind it. An orthographic
            // projection alone would still put the sphere in the middle of the image; only its
            // depth rules it out.
            r.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
        },  // behind the camera
        [](MeshRenderer& r) { r.SetMaterials({nullptr}); },
    };
    for (std::size_t i = 0; i < std::size(hide); ++i) {
        SCOPED_TRACE(i);
        // Without a fresh scene the shapes of earlier cases would remain, and one that showed by
        // mistake would fail the later cases as well.
        Restart();
        hide[i](*AddShape(PrimitiveShape::Sphere, Vector3::Zero(), 1.0f, Color::Red()));
        // All 40 * 40 = 1600 pixels have to be background, so even a leftover rim pixel fails the
        // case.
        EXPECT_EQ(FindPixels(Render(), BACKGROUND).count, SIZE * SIZE);
    }
}

TEST_F(DrawListBuilderTest, NearerShapeCoversFartherOneUnlessTheFartherSortsHigher) {
    struct Case {
        const char* name;
        bool nearerMadeFirst;
        int fartherSortingOrder;
        Image::Pixel centre;
    };
    // The cube at z = -1 is 9 units from the camera and the cylinder at z = 1 is 11 units away,
    // and both cover the centre pixel. At equal sorting order depth decides, whichever was made
    // first; a higher sorting order beats depth.
    const Case cases[] = {
        {"nearer made first", true, 0, GREEN},
        {"nearer made last", false, 0, GREEN},
        {"farther sorts higher", true, 1, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Called on one side or the other of the farther shape's creation, so the two orders of
        // creation differ in nothing else.
        const auto nearer = [] { AddShape(PrimitiveShape::Cube, {0.0f, 0.0f, -1.0f}, 1.0f, {0, 1, 0, 1}); };
        if (c.nearerMadeFirst) nearer();
        AddShape(PrimitiveShape::Cylinder, {0.0f, 0.0f, 1.0f}, 1.0f, Color::Red())
            ->SetSortingOrder(c.fartherSortingOrder);
        if (!c.nearerMadeFirst) nearer();
        EXPECT_EQ(Render().GetPixel(SIZE / 2, SIZE / 2), c.centre);
    }
}

TEST_F(DrawListBuilderTest, OutlineRingsTheShapeAndFurtherMaterialsPaintInsetParts) {
    MeshRenderer* renderer = AddShape(PrimitiveShape::Quad, Vector3::Zero(), 1.0f, Color::Red());
    auto frame = Look(Color::Red());
    frame->outlined = true;
    frame->outlineColor = Color::White();
    frame->outlineWidth = 0.15f;  // 3 pixels
    // Order matters: the first material fills the whole quad and the second is painted over it,
    // inset.
    renderer->SetMaterials({frame, Look({0, 1, 0, 1})});
    const Image image = Render();
    // The quad spans columns 10 to 29 and the 3 pixel outline columns 7 to 9. So column 8 is
    // outline, column 11 is the strip of the first material left free by the inset part, and
    // column 5 lies beyond both.
    EXPECT_EQ(image.GetPixel(SIZE / 2, SIZE / 2), GREEN);
    EXPECT_EQ(image.GetPixel(11, SIZE / 2), RED) << "the first material shows round the inset part";
    EXPECT_EQ(image.GetPixel(8, SIZE / 2), WHITE) << "the outline lies outside the shape";
    EXPECT_EQ(image.GetPixel(5, SIZE / 2), BACKGROUND);
}

TEST_F(DrawListBuilderTest, TextsAreDrawnWhereTheyAreAnchored) {
    Canvas* canvas = Testing::MakeCanvas("HUD");
    canvas->SetReferenceResolution({SIZE, SIZE});  // a canvas unit is a pixel
    auto* text = Testing::MakeRectChild(canvas->GetGameObject(), "Timer", {0, 0, SIZE, SIZE})->AddComponent<Text>();
    text->SetText("02");
    text->SetFontSize(12);
    text->SetAlignment(TextAlignment::UpperLeft);
    text->SetColor({0, 1, 0, 1});
    GameObject* label = GameObject::Create("Count");
    label->GetTransform().SetPosition({0.5f, -0.5f, 0.0f});  // pixel (30, 30) from the top-left
    label->AddComponent<TextLabel3D>()->SetText("1");
    label->GetComponent<TextLabel3D>()->SetFontSize(0.4f);  // 8 pixels a line

    const Image image = Render();
    // The two predicates exclude each other by the red channel, below 64 here and above 128 for
    // the label, so both texts can be located in one image. The bare blue background fails both,
    // as its green is 0.
    const Found overlay = FindPixels(image, [](Image::Pixel p) { return p[1] > 128 && p[0] < 64 && p[2] < 128; });
    EXPECT_GT(overlay.count, 10);
    EXPECT_LE(overlay.left, 2);
    EXPECT_LE(overlay.top, 4);
    EXPECT_LE(overlay.right, 16);
    EXPECT_LE(overlay.bottom, 12);
    const Found world = FindPixels(image, [](Image::Pixel p) { return p[0] > 128 && p[1] > 128; });
    EXPECT_GT(world.count, 2);
    // The limits lie 4 columns and 5 rows to either side of pixel (30, 30), so the label has to be
    // centred on its anchor rather than start there.
    EXPECT_GE(world.left, 26);
    EXPECT_LE(world.right, 34);
    EXPECT_GE(world.top, 25);
    EXPECT_LE(world.bottom, 35);
}

TEST_F(DrawListBuilderTest, SameSceneGivesTheSameBytes) {
    // The scene mixes a see-through capsule, a rotated sphere behind it and overlay text, so
    // blending, shading and glyphs all take part in the comparison.
    AddShape(PrimitiveShape::Capsule, {-0.4f, 0.2f, 0.0f}, 0.5f, {0.9f, 0.2f, 0.2f, 0.7f});
    AddShape(PrimitiveShape::Sphere, {0.3f, -0.1f, 1.0f}, 0.8f, {0.1f, 0.5f, 0.9f, 1.0f})
        ->GetTransform()
        .SetRotation(Quaternion::Euler(30.0f, 45.0f, 10.0f));
    Testing::MakeRectChild(Testing::MakeCanvas("HUD")->GetGameObject(), "Label", {0, 0, 1000, 1000})
        ->AddComponent<Text>()
        ->SetText("LEVEL 1");
    camera->SetOrthographic(false);
    const Image first = Render();
    // Guards against a trivial pass, since two blank images would be equal as well.
    EXPECT_LT(FindPixels(first, BACKGROUND).count, SIZE * SIZE);
    // The second render goes through the builder again, so a drawing order or value that varied
    // from one build to the next could show up as differing bytes.
    EXPECT_EQ(Render(), first);
}

}  // namespace
}  // namespace OrcaWorks::Platform
