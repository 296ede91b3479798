// The triangles every GPU back end draws: where the logical screen lands in output pixels and the soft rims.
#include "drawing/OutputMesh.h"

#include <gtest/gtest.h>

namespace OrcaWorks::Drawing {
namespace {

// An empty list that carries just the logical size, which SetTarget fits to the target rectangle.
DrawList Screen(int width, int height) {
    DrawList list;
    list.width = width;
    list.height = height;
    return list;
}

TEST(OutputMeshTest, TheScreenLandsOnTheTargetWithYFlippedAndClipsInWholePixels) {
    OutputMesh mesh;
    // A 100 x 200 screen on 200 x 400 pixels gives scale 2. Output y counts down from the target's
    // top at 20, so screen y 0 lands on 20 + 400 = 420.
    mesh.SetTarget({10.0f, 20.0f, 200.0f, 400.0f}, Screen(100, 200));
    EXPECT_FLOAT_EQ(mesh.Scale(), 2.0f);
    const OutputVertex::Point bottomLeft = mesh.ToOutput({0.0f, 0.0f});
    const OutputVertex::Point topRight = mesh.ToOutput({100.0f, 200.0f});
    EXPECT_FLOAT_EQ(bottomLeft.x, 10.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 420.0f);
    EXPECT_FLOAT_EQ(topRight.x, 210.0f);
    EXPECT_FLOAT_EQ(topRight.y, 20.0f);
    // The edges come to 30.4 and 90.4 across and 279.8 and 320 down. Each goes to the nearest
    // whole pixel, which gives x 30, y 280 and a size of 60 x 40.
    const OutputClip clip = mesh.ClipInOutput({10.2f, 50.0f, 30.0f, 20.1f});
    EXPECT_EQ(clip.x, 30);
    EXPECT_EQ(clip.y, 280);
    EXPECT_EQ(clip.width, 60);
    EXPECT_EQ(clip.height, 40);
}

TEST(OutputMeshTest, ShapesGetTheirColourInsideAndAFadedRimOutside) {
    OutputMesh mesh;
    DrawList list = Screen(100, 100);
    list.AddRect({10.0f, 10.0f, 20.0f, 20.0f}, Color::Red(), {0.0f, 0.0f, 100.0f, 100.0f});
    // The corner at (70, 60) dents the outline, so this shape is concave, unlike the rectangle
    // before it.
    list.AddContours({{{50, 50}, {90, 50}, {90, 90}, {70, 60}, {50, 90}}}, Color::Red(), {0.0f, 0.0f, 100.0f, 100.0f});
    mesh.SetTarget({0.0f, 0.0f, 100.0f, 100.0f}, list);
    for (const DrawCommand& command : list.commands) {
        SCOPED_TRACE(command.convex ? "convex" : "cut into trapezoids");
        mesh.Clear();
        mesh.AddShape(command);
        ASSERT_FALSE(mesh.IsEmpty());
        EXPECT_EQ(mesh.Indices().size() % 3, 0u);
        int opaque = 0, clear = 0;
        for (const OutputVertex& v : mesh.Vertices()) {
            EXPECT_EQ(v.color.r, 255);
            (v.color.a == 255 ? opaque : clear) += 1;
        }
        EXPECT_GT(opaque, 0);
        EXPECT_GT(clear, 0) << "the rim fades out";
        // A negative index fails here too, since the cast turns it into a huge number.
        for (const int index : mesh.Indices()) EXPECT_LT(static_cast<std::size_t>(index), mesh.Vertices().size());
    }
}

}  // namespace
}  // namespace OrcaWorks::Drawing
