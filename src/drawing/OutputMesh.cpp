/*
 * Turns draw commands into coloured, textured triangles in output pixels, with edges softened by
 * rims that fade to alpha 0. SetTarget comes first, since each conversion uses the scale and
 * height it stores. AddShape sends convex shapes to a triangle fan and the others to horizontal
 * strips cut into trapezoids, while glyph quads go through AddQuad. All of them append to the same
 * vertex and index arrays, with indices counted from the array's size at that moment, until Clear
 * empties both.
 */
#include "drawing/OutputMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace OrcaWorks::Drawing {

namespace {

using Point = OutputVertex::Point;
using Bytes = OutputVertex::Bytes;

// AddConvex lays half of this inside the edge and half outside; AddEdgeFringe lays the full width
// on one side.
constexpr float FRINGE = 1.0f;  // output pixels of the soft rim

// Clamping first keeps the value within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Platform::Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

void OutputMesh::SetTarget(Platform::Rect outputRect, const DrawList& list) {
    target = outputRect;
    // One scale serves both axes and comes from the widths alone, so the target should have the
    // list's aspect. A list without width gets scale 0, which collapses its points onto one spot
    // instead of dividing by zero.
    scale = list.width > 0 ? target.width / static_cast<float>(list.width) : 0.0f;
    screenHeight = static_cast<float>(list.height);
}

Bytes OutputMesh::ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Point OutputMesh::ToOutput(Vector2 p) const {
    // The list's y runs up and the output's runs down: with a screen height of 100 and scale 2, y
    // = 100 lands on the target's top and y = 0 lands 200 below it.
    return {target.x + p.x * scale, target.y + (screenHeight - p.y) * scale};
}

OutputClip OutputMesh::ClipInOutput(Platform::Rect clip, bool outward) const {
    const Point low = ToOutput({clip.x, clip.y});
    const Point high = ToOutput({clip.XMax(), clip.YMax()});
    const auto down = [outward](float v) { return static_cast<int>(outward ? std::floor(v) : std::round(v)); };
    const auto up = [outward](float v) { return static_cast<int>(outward ? std::ceil(v) : std::round(v)); };
    // After the flip the clip's upper edge has the smaller y, so the top comes from `high`. The
    // edges are rounded and the size is taken from them: 10.6 to 20.4 becomes 10 to 21 when
    // outward, otherwise 11 to 20.
    return {down(low.x), down(high.y), up(high.x) - down(low.x), up(low.y) - down(high.y)};
}

void OutputMesh::Clear() {
    // Clearing a vector keeps its memory, so the next frame can fill it again without allocating.
    vertices.clear();
    indices.clear();
}

void OutputMesh::AddShape(const DrawCommand& command) {
    const Bytes color = ToBytes(command.color);
    if (command.convex)
        AddConvex(command, color);
    else
        AddTrapezoids(command, color);
}

// `low` is the texture point at (x, y) and `high` the one at the opposite corner; the two
// triangles share the diagonal between them.
void OutputMesh::AddQuad(float x, float y, float width, float height, Bytes color, Point low, Point high) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{x, y}, color, {low.x, low.y}});
    vertices.push_back({{x + width, y}, color, {high.x, low.y}});
    vertices.push_back({{x + width, y + height}, color, {high.x, high.y}});
    vertices.push_back({{x, y + height}, color, {low.x, high.y}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Point OutputMesh::GlyphCorner(const PlacedGlyph& placed, int left, int top) const {
    const Point pen = ToOutput({static_cast<float>(placed.x), static_cast<float>(placed.y)});
    // The pen is rounded before the whole-pixel offsets are added, so the corner lands on a whole
    // pixel and a bitmap drawn at its own size is not blurred.
    return {std::round(pen.x) + static_cast<float>(left), std::round(pen.y) + static_cast<float>(top)};
}

int OutputMesh::GlyphPixelHeight(const DrawCommand& command) const {
    // Rounded to a whole height, as glyph bitmaps are made for those: 24 at scale 1.5 gives 36. A
    // tiny scale still gives 1, not 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(command.pixelHeight) * scale)));
}

// Writes two vertices per corner, an inner one in full colour at base + 2i and an outer one with
// alpha 0 right after it. The fan and the rim below depend on this layout.
void OutputMesh::AddConvex(const DrawCommand& command, Bytes color) {
    const std::size_t n = command.points.size();
    if (n < 3) return;
    Bytes outer = color;
    outer.a = 0;
    const int base = static_cast<int>(vertices.size());
    // Corners in output pixels; the polygon turns clockwise there (y is flipped).
    corners.resize(n);
    for (std::size_t i = 0; i < n; ++i) corners[i] = ToOutput(command.points[i]);
    // The outward normal of each edge, from corner i to i + 1 (clockwise in y-down output: outward is (-dy, dx)),
    // once: every corner shares its two edges with its neighbours.
    edgeNormals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
        // Repeated points make an edge without length; its zero normal avoids a division by zero.
        edgeNormals[i] = length > 0.0f ? Point{-dy / length, dx / length} : Point{0.0f, 0.0f};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = corners[i], n0 = edgeNormals[(i + n - 1) % n], n1 = edgeNormals[i];
        // The mean of two unit normals is shorter than 1, and dividing it by its squared length
        // makes up for the slant. At a square corner the mean (0.5, 0.5) has squared length 0.5
        // and becomes (1, 1), so each edge moves the full distance.
        Point m{(n0.x + n1.x) * 0.5f, (n0.y + n1.y) * 0.5f};
        const float squared = std::max(m.x * m.x + m.y * m.y, 0.25f);  // a sharp tip moves at most twice as far
        m = {m.x / squared * FRINGE * 0.5f, m.y / squared * FRINGE * 0.5f};
        vertices.push_back({{p.x - m.x, p.y - m.y}, color, {0.0f, 0.0f}});
        vertices.push_back({{p.x + m.x, p.y + m.y}, outer, {0.0f, 0.0f}});
    }
    // The fan uses the inner vertices only: four corners give the offsets 0, 2, 4 and 0, 4, 6.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + static_cast<int>(2 * i));
        indices.push_back(base + static_cast<int>(2 * i + 2));
    }
    // A quad per edge joins the inner and outer vertices of its two corners; the modulo closes the
    // ring.
    for (std::size_t i = 0; i < n; ++i) {
        const int inner0 = base + static_cast<int>(2 * i), inner1 = base + static_cast<int>(2 * ((i + 1) % n));
        indices.insert(indices.end(), {inner0, inner0 + 1, inner1 + 1, inner0, inner1 + 1, inner1});
    }
}

// Cuts the shape into strips at the height of every point. No edge starts or ends within a strip,
// so each edge that crosses one spans it fully and bounds a trapezoid.
void OutputMesh::AddTrapezoids(const DrawCommand& command, Bytes color) {
    edges.clear();
    heights.clear();
    std::size_t start = 0;
    for (const std::uint32_t end : command.contourEnds) {
        for (std::size_t i = start; i < end; ++i) {
            Vector2 a = command.points[i], b = command.points[i + 1 < end ? i + 1 : start];
            heights.push_back(a.y);
            // A level edge has no single x at its height and would divide by zero in xAt. Its
            // height is already recorded, so the strips still break there.
            if (a.y == b.y) continue;
            // With the lower end first, the strip test and xAt work the same for edges going up or
            // down.
            if (a.y > b.y) std::swap(a, b);
            edges.push_back({a, b});
        }
        start = end;
    }
    std::sort(heights.begin(), heights.end());
    // Equal heights would make strips of no height.
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const auto xAt = [](const Edge& e, float y) {
        return e.low.x + (y - e.low.y) * (e.high.x - e.low.x) / (e.high.y - e.low.y);
    };
    for (std::size_t h = 0; h + 1 < heights.size(); ++h) {
        const float y0 = heights[h], y1 = heights[h + 1], middle = (y0 + y1) * 0.5f;
        crossing.clear();
        for (const Edge& e : edges)
            if (e.low.y <= y0 && e.high.y >= y1) crossing.emplace_back(xAt(e, middle), &e);
        // Edges are ordered by x at mid-strip, because two that meet in a point have the same x at
        // the strip's border.
        std::sort(crossing.begin(), crossing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Taking the crossings in pairs gives the even-odd rule: a ring crossed at 0, 3, 7 and 10
        // is filled from 0 to 3 and from 7 to 10, leaving the hole open.
        for (std::size_t k = 0; k + 1 < crossing.size(); k += 2) {
            const Edge& left = *crossing[k].second;
            const Edge& right = *crossing[k + 1].second;
            const int base = static_cast<int>(vertices.size());
            for (const Vector2 p : {Vector2{xAt(left, y0), y0}, Vector2{xAt(right, y0), y0},
                                    Vector2{xAt(right, y1), y1}, Vector2{xAt(left, y1), y1}})
                vertices.push_back({ToOutput(p), color, {0.0f, 0.0f}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    AddEdgeFringe(command, color);
}

// Gives each edge a quad of its own, full colour along the edge and alpha 0 one FRINGE away.
// Vertices are not shared between edges, since neighbouring edges have different normals.
void OutputMesh::AddEdgeFringe(const DrawCommand& command, Bytes color) {
    Bytes outer = color;
    outer.a = 0;
    std::size_t start = 0;
    for (const std::uint32_t end : command.contourEnds) {
        // Outward is to the right of a counter-clockwise contour; a hole runs the other way round.
        float area = 0.0f;
        for (std::size_t i = start; i < end; ++i) {
            const Vector2 a = command.points[i], b = command.points[i + 1 < end ? i + 1 : start];
            area += a.x * b.y - b.x * a.y;
        }
        const float side = area >= 0.0f ? 1.0f : -1.0f;
        for (std::size_t i = start; i < end; ++i) {
            const Point a = ToOutput(command.points[i]);
            const Point b = ToOutput(command.points[i + 1 < end ? i + 1 : start]);
            const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
            // An edge without length has no direction, and the normal below would divide by zero.
            if (length <= 0.0f) continue;
            // Output y runs down, which mirrors the turn: outward is (-dy, dx) for a counter-clockwise contour.
            const Point n{-dy / length * side * FRINGE, dx / length * side * FRINGE};
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({a, color, {0.0f, 0.0f}});
            vertices.push_back({b, color, {0.0f, 0.0f}});
            vertices.push_back({{b.x + n.x, b.y + n.y}, outer, {0.0f, 0.0f}});
            vertices.push_back({{a.x + n.x, a.y + n.y}, outer, {0.0f, 0.0f}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        start = end;
    }
}

}  // namespace OrcaWorks::Drawing
