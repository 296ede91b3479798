/*
 * Renders small draw lists on the CPU and reads back single pixels. Draw coordinates have y up
 * while image rows run downwards, so RedAt flips y.
 */
#include "drawing/CpuPainter.h"

#include <gtest/gtest.h>

#include "drawing/Geometry.h"

namespace OrcaWorks::Drawing {
namespace {

using Platform::Image;

constexpr int SIZE = 20;
const Rect SCREEN{0, 0, SIZE, SIZE};

DrawList Blank() {
    DrawList list;
    list.width = SIZE;
    list.height = SIZE;
    return list;
}

// Red channel at screen pixel (x, y up).
int RedAt(const Image& image, int x, int y) { return image.GetPixel(x, SIZE - 1 - y)[0]; }

TEST(CpuPainterTest, EdgesAreBlendedByTheirCoverage) {
    // Both ways of drawing must give the same edges. The shape spans x = 5.5 to 15.5, so pixels 5
    // and 15 are half covered: 255 / 2 is about 128. The fifth contour point lies on the left edge
    // and leaves the outline unchanged.
    for (const bool rectangle : {true, false}) {
        SCOPED_TRACE(rectangle ? "axis-aligned rectangle" : "general shape");
        DrawList list = Blank();
        if (rectangle)
            list.AddRect({5.5f, 0.0f, 10.0f, 20.0f}, Color::Red(), SCREEN);
        else
            list.AddContours({{{5.5f, 0}, {15.5f, 0}, {15.5f, 20}, {5.5f, 20}, {5.5f, 10}}}, Color::Red(), SCREEN);
        const Image image = CpuPainter::Render(list);
        EXPECT_EQ(RedAt(image, 4, 10), 0);
        EXPECT_NEAR(RedAt(image, 5, 10), 128, 1);
        EXPECT_EQ(RedAt(image, 10, 10), 255);
        EXPECT_NEAR(RedAt(image, 15, 10), 128, 1);
    }
}

TEST(CpuPainterTest, ContoursFillEvenOddAndStayInsideTheClip) {
    DrawList list = Blank();
    list.AddContours({Geometry::RectPoints({2, 2, 16, 16}), Geometry::RectPoints({6, 6, 8, 8})}, Color::Red(),
                     {0, 0, 15, 20});
    const Image image = CpuPainter::Render(list);
    EXPECT_EQ(RedAt(image, 3, 10), 255);
    EXPECT_EQ(RedAt(image, 10, 10), 0) << "the inner contour is a hole";
    // Inside the outer square, which reaches x = 18, but beyond the clip's edge at 15.
    EXPECT_EQ(RedAt(image, 16, 3), 0) << "clipped";
}

}  // namespace
}  // namespace OrcaWorks::Drawing
