#include "drawing/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace OrcaWorks::Drawing {
namespace {

using Platform::Rect;
using Platform::Vector2;

constexpr Vector2 PORTRAIT{1080.0f, 1920.0f};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(LetterboxTest, PictureIsFittedWholeAndCentred) {
    struct Case {
        Vector2 window;
        Rect picture;
    };
    const Case cases[] = {
        {{540.0f, 960.0f}, {0.0f, 0.0f, 540.0f, 960.0f}},     // same aspect: no bars
        {{1280.0f, 960.0f}, {370.0f, 0.0f, 540.0f, 960.0f}},  // wide window: bars left and right
        {{540.0f, 1200.0f}, {0.0f, 120.0f, 540.0f, 960.0f}},  // tall window: bars above and below
    };
    for (const Case& c : cases) {
        const Rect r = Letterbox(c.window, PORTRAIT).PictureRect();
        EXPECT_FLOAT_EQ(r.x, c.picture.x) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(r.y, c.picture.y) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(r.width, c.picture.width) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(r.height, c.picture.height) << c.window.x << "x" << c.window.y;
    }
}

TEST(LetterboxTest, WindowPointsMapThroughTheBarsWithYFlipped) {
    // A wide window: the picture is 540 x 960 with its top-left corner at (370, 0), half the logical size.
    const Letterbox box({1280.0f, 960.0f}, PORTRAIT);
    struct Case {
        Vector2 window;
        Vector2 screen;
    };
    const Case cases[] = {
        {{370.0f, 0.0f}, {0.0f, 1920.0f}},     // picture's top-left is the screen's top-left
        {{910.0f, 960.0f}, {1080.0f, 0.0f}},   // picture's bottom-right
        {{640.0f, 480.0f}, {540.0f, 960.0f}},  // centre
        {{470.0f, 860.0f}, {200.0f, 200.0f}},  // near the bottom-left: y counts up from the bottom
    };
    for (const Case& c : cases) ExpectNear(box.ToPicture(c.window), c.screen);
}

TEST(LetterboxTest, OnlyThePictureTakesPressesAndDragsOutsideAreClamped) {
    const Letterbox box({1280.0f, 960.0f}, PORTRAIT);
    EXPECT_TRUE(box.Contains({640.0f, 480.0f}));
    EXPECT_FALSE(box.Contains({100.0f, 480.0f}));   // left bar
    EXPECT_FALSE(box.Contains({1200.0f, 480.0f}));  // right bar
    ExpectNear(box.ToPicture({100.0f, 480.0f}), {0.0f, 960.0f});
    ExpectNear(box.ToPicture({1200.0f, -50.0f}), {1080.0f, 1920.0f});
}

TEST(LetterboxTest, DegenerateSizesStayFinite) {
    const Letterbox box({0.0f, 0.0f}, {0.0f, 0.0f});
    const Vector2 p = box.ToPicture({0.5f, 0.5f});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace OrcaWorks::Drawing
