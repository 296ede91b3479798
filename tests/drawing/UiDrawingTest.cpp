/*
 * Checks how canvases, images, vector pictures and text turn into pixels. The fixture holds an
 * overlay canvas; a test adds elements to it, calls Render(), which builds the overlays and paints
 * them on the CPU, and reads single pixels through At(). Positions are written with y up, as the
 * canvas has them, and At() turns them into image rows. Text is judged by the box round its lit
 * pixels, since the exact glyph shapes do not matter here.
 */
#include "drawing/UiDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/VectorPicture.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Drawing {
namespace {

using namespace Platform;

constexpr int SIZE = 100;
constexpr Image::Pixel BLACK{0, 0, 0, 255};
constexpr Image::Pixel RED{255, 0, 0, 255};

// An overlay canvas on a SIZE x SIZE screen whose units are pixels; image rows run from the top.
class UiDrawingTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(SIZE, SIZE);
        canvas = Testing::MakeCanvas("HUD");
        // A reference as large as the screen keeps the canvas scale at 1, which lets the tests
        // read rectangles as pixels.
        canvas->SetReferenceResolution({SIZE, SIZE});
    }

    UIImage* AddImage(Rect area, Color color = Color::Red()) {
        UIImage* image = Testing::MakeImage(canvas->GetGameObject(), "Image", area);
        image->SetColor(color);
        return image;
    }
    // Each call builds and paints anew, so a change to an element shows in the next image without
    // running a frame.
    static Image Render() { return CpuPainter::Render(DrawListBuilder::BuildOverlays()); }
    // Screen pixel (x, y up) of the rendered image.
    static Image::Pixel At(const Image& image, int x, int y) { return image.GetPixel(x, SIZE - 1 - y); }

    Canvas* canvas = nullptr;
};

TEST_F(UiDrawingTest, PlainImageFillsItsRectangleFadedByTheGroupsAboveIt) {
    UIImage* image = AddImage({20, 20, 60, 60});
    EXPECT_EQ(At(Render(), 50, 50), RED);
    EXPECT_EQ(At(Render(), 10, 50), BLACK);

    canvas->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    image->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Red over black comes to 255 x 0.5 x 0.5 = 63.75, and the tolerance of 1 leaves room for
    // rounding.
    const Image::Pixel faded = At(Render(), 50, 50);
    EXPECT_NEAR(faded[0], 64, 1) << "nested group alphas multiply";
    EXPECT_EQ(faded[1], 0);
}

TEST_F(UiDrawingTest, PictureDrawsItsShapesTintedAndFitsSquareWhenPreservingAspect) {
    VectorShape dot;
    dot.kind = VectorShapeKind::Ellipse;
    VectorPictureLibrary::Register({"Dot", {dot}});
    UIImage* image = AddImage({0, 0, 100, 50}, {0, 1, 0, 1});
    image->SetSprite("Dot");
    Image frame = Render();
    EXPECT_EQ(At(frame, 50, 25), (Image::Pixel{0, 255, 0, 255}));
    // The ellipse has half axes 50 and 25. The point (1, 1) lies 49 and 24 from its centre, 0.96 +
    // 0.92 in squared parts, well over the 1 of the edge.
    EXPECT_EQ(At(frame, 1, 1), BLACK) << "an ellipse leaves the corners";
    EXPECT_EQ(At(frame, 10, 25)[1], 255) << "stretched over the rectangle";

    // The picture is now limited by the height of 50, so it spans x 25 to 75 and the point at x
    // 10, lit before, falls outside.
    image->SetPreserveAspect(true);
    frame = Render();
    EXPECT_EQ(At(frame, 50, 25), (Image::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 10, 25), BLACK) << "fitted as a 50 x 50 circle in the middle";

    image->SetSprite("Unknown");
    EXPECT_EQ(At(Render(), 1, 1), (Image::Pixel{0, 255, 0, 255})) << "an unknown picture draws a plain rectangle";
}

TEST_F(UiDrawingTest, PictureOutlinesRingTheirShapesAndStrokesFollowTheirPoints) {
    VectorShape ring;
    // The clear fill lets the inside of the ring show the black background, so the outline can be
    // tested alone.
    ring.fill = Color::Clear();
    ring.outline = {0, 0, 1, 1};
    ring.outlineWidth = 0.1f;
    VectorShape line;
    line.kind = VectorShapeKind::Stroke;
    // Points and widths are fractions of the picture. The stroke runs across at y 50 and is 10
    // pixels thick, which keeps it away from the test points at y 30.
    line.points = {{0.0f, 0.5f}, {1.0f, 0.5f}};
    line.strokeWidth = 0.1f;
    VectorPictureLibrary::Register({"Framed", {ring, line}});
    // White as the tint leaves the picture's own blue and white unchanged.
    AddImage({0, 0, 100, 100}, Color::White())->SetSprite("Framed");
    const Image frame = Render();
    EXPECT_EQ(At(frame, 2, 30), (Image::Pixel{0, 0, 255, 255})) << "on the outline";
    EXPECT_EQ(At(frame, 20, 30), BLACK) << "inside the ring";
    EXPECT_EQ(At(frame, 50, 50), (Image::Pixel{255, 255, 255, 255})) << "on the stroke";
}

TEST_F(UiDrawingTest, CameraCanvasIsSeenThroughItsCamera) {
    GameObject* eye = GameObject::Create("UICamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The rectangle is in fractions of the screen, so the camera covers x 50 to 100.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half of the screen
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    auto* image = Testing::MakeImage(canvas->GetGameObject(), "Panel", {0, 0, 0, 0});
    // Anchors at opposite corners with no size of its own make the panel follow the canvas, so the
    // red area shows where the canvas itself lies.
    image->Rectangle().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});  // the whole canvas
    image->SetColor(Color::Red());
    const Image frame = Render();
    EXPECT_EQ(At(frame, 75, 50), RED);
    EXPECT_EQ(At(frame, 25, 50), BLACK);
}

TEST_F(UiDrawingTest, FilledImageDrawsOnlyItsFillAmount) {
    struct Case {
        FillMethod method;
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, {10, 50}, {90, 50}},
        {FillMethod::Vertical, {50, 10}, {50, 90}},
        {FillMethod::Radial360, {75, 75}, {25, 75}},  // a quarter clockwise from the top: the upper-right part
    };
    UIImage* image = AddImage({0, 0, 100, 100});
    image->SetImageType(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        image->SetFillMethod(c.method);
        // Half of the width or height separates 10 from 90. A quarter is used for the sweep: the
        // point expected black, at the upper left, is where a sweep in the other direction would
        // begin.
        image->SetFillAmount(c.method == FillMethod::Radial360 ? 0.25f : 0.5f);
        const Image frame = Render();
        EXPECT_EQ(At(frame, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), RED);
        EXPECT_EQ(At(frame, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), BLACK);
    }
}

// The box round every lit pixel, in screen pixels (y up).
struct Lit {
    // The bounds start inside out so that the first lit pixel sets all four. With no lit pixel
    // they mean nothing, so a test has to look at count first.
    int count = 0, left = SIZE, right = -1, bottom = SIZE, top = -1;
};
// Reads the red channel alone and leaves out pixels of 100 or less, such as the faint edges of
// glyphs.
Lit LitPixels(const Image& image) {
    Lit lit;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (image.GetPixel(x, SIZE - 1 - y)[0] > 100) {
                ++lit.count;
                lit.left = std::min(lit.left, x), lit.right = std::max(lit.right, x);
                lit.bottom = std::min(lit.bottom, y), lit.top = std::max(lit.top, y);
            }
    return lit;
}

TEST_F(UiDrawingTest, TextSitsWhereItsAlignmentPutsIt) {
    auto* text = Testing::MakeRectChild(canvas->GetGameObject(), "Label", {0, 0, SIZE, SIZE})->AddComponent<Text>();
    text->SetText("%0");
    text->SetFontSize(20);
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        // The cast relies on the alignments being numbered row by row from the upper left: index 5
        // is row 1, column 2, the middle right.
        text->SetAlignment(static_cast<TextAlignment>(index));
        const Lit lit = LitPixels(Render());
        // This has to stop the test, because an empty box has its centre at (100 - 1) / 2 = 49.5
        // and would pass for centred text.
        ASSERT_GT(lit.count, 20);
        const float centreX = (static_cast<float>(lit.left + lit.right)) * 0.5f;
        const float centreY = (static_cast<float>(lit.bottom + lit.top)) * 0.5f;
        // Column 0 left, 1 centre, 2 right; row 0 upper, 1 middle, 2 lower: each in its third of the screen.
        EXPECT_EQ(static_cast<int>(centreX / (SIZE / 3.0f)), index % 3);
        // The y axis points up while rows count down, hence the subtraction: a centre at y 80 is
        // in third 2, which is row 0.
        EXPECT_EQ(2 - static_cast<int>(centreY / (SIZE / 3.0f)), index / 3);
    }
}

TEST_F(UiDrawingTest, LongTextBreaksBetweenWordsAndShrinksToFit) {
    auto* text = Testing::MakeRectChild(canvas->GetGameObject(), "Label", {10, 10, 80, 80})->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Niveau réussi");  // UTF-8, with a Latin-1 letter
    const Lit broken = LitPixels(Render());
    // The font size is 20, so a lit height of more than 30 cannot come from a single line.
    EXPECT_GT(broken.top - broken.bottom, 30) << "two lines";
    EXPECT_GE(broken.left, 10);
    EXPECT_LE(broken.right, 90);

    // There is no space to break at, so the word can stay within x 10 to 90 only by being drawn
    // smaller.
    text->SetText("Unbreakablewordthatiswide");
    const Lit fitted = LitPixels(Render());
    EXPECT_GT(fitted.count, 0);
    EXPECT_GE(fitted.left, 10);
    EXPECT_LE(fitted.right, 90);
    EXPECT_LT(fitted.top - fitted.bottom, 20) << "drawn smaller on one line";
}

}  // namespace
}  // namespace OrcaWorks::Drawing
