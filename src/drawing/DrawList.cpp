/*
 * Appends draw commands to a frame, dropping input that could not show, such as a fully
 * transparent colour. Rectangles, and single contours found to be convex, end up in AddConvex;
 * other contours become one general shape. Commands keep the order of the calls.
 */
#include "drawing/DrawList.h"

#include <utility>

#include "drawing/Geometry.h"

namespace OrcaWorks::Drawing {

// Convexity and counter-clockwise order are the caller's duty; nothing here checks them.
void DrawList::AddConvex(std::vector<Vector2> points, Color color, Rect clip) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    DrawCommand command;
    command.color = color;
    command.clip = clip;
    // The count has to be taken before the points are moved away.
    command.contourEnds = {static_cast<std::uint32_t>(points.size())};
    command.points = std::move(points);
    command.convex = true;
    commands.push_back(std::move(command));
}

void DrawList::AddContours(std::vector<std::vector<Vector2>> contours, Color color, Rect clip) {
    std::erase_if(contours, [](const std::vector<Vector2>& c) { return c.size() < 3; });
    if (contours.empty() || color.a <= 0.0f) return;
    if (contours.size() == 1) {
        std::vector<Vector2>& only = contours.front();
        // Reversing does not change an even-odd fill, but AddConvex expects counter-clockwise
        // points.
        if (Geometry::SignedArea2(only) < 0.0f) std::reverse(only.begin(), only.end());
        if (Geometry::IsConvex(only)) return AddConvex(std::move(only), color, clip);
    }
    DrawCommand command;
    command.color = color;
    command.clip = clip;
    // Contours are laid end to end: sizes 4 and 3 give contourEnds 4 and 7.
    for (const auto& contour : contours) {
        command.points.insert(command.points.end(), contour.begin(), contour.end());
        command.contourEnds.push_back(static_cast<std::uint32_t>(command.points.size()));
    }
    commands.push_back(std::move(command));
}

void DrawList::AddRect(Rect rect, Color color, Rect clip) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    AddConvex(Geometry::RectPoints(rect), color, clip);
}

void DrawList::AddGlyphs(std::vector<PlacedGlyph> glyphs, int pixelHeight, Color color, Rect clip) {
    if (glyphs.empty() || pixelHeight <= 0 || color.a <= 0.0f) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Glyphs;
    command.color = color;
    command.clip = clip;
    command.glyphs = std::move(glyphs);
    command.pixelHeight = pixelHeight;
    commands.push_back(std::move(command));
}

}  // namespace OrcaWorks::Drawing
