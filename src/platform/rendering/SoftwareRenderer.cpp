/*
 * Draws a frame on the CPU as flat coloured polygons, painted back to front without a depth
 * buffer. World shapes become points that the camera projects and a convex hull reduces to an
 * outline, while text becomes small rectangles from a built-in dot font. Render passes the
 * resulting polygons one by one to Fill, so a later polygon covers an earlier one. Scene polygons
 * are clipped to the camera's rectangle and overlay text to the whole image. Screen y grows
 * upwards until Fill turns it into an image row.
 */
#include "platform/rendering/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace OrcaWorks::Platform {

namespace {

using Polygon = SoftwareRenderer::Polygon;

constexpr int SPHERE_RINGS = 8;      // latitude steps from pole to pole
constexpr int CIRCLE_SEGMENTS = 16;  // points round every ring
constexpr float INSET_FACTOR = 0.7f;  // each further material paints the previous part shrunk by this much
// Flat fills of one colour merge where shapes touch (a character standing in a group of its colour), so every
// part gets a thin darker rim: this many world units wide, at least a pixel.
constexpr float RIM_WIDTH = 0.02f;
constexpr float RIM_SHADE = 0.6f;
// Points placed round each corner when a polygon is widened; more would make rounder corners and
// more hull work.
constexpr int OUTLINE_DIRECTIONS = 8;

// The font: 5 x 7 dots a glyph, one row a byte with the leftmost dot in bit 4; a glyph advances 6 dots and a
// line 8, so a line FontSize high is 8 dots.
constexpr int GLYPH_COLUMNS = 5;
constexpr int GLYPH_ROWS = 7;
constexpr int GLYPH_ADVANCE = 6;
constexpr int LINE_PITCH = 8;
// A character's position here is its index in FONT, so both must keep the same order. FONT takes
// its length from this string, so a character added here without dots there gets an all-zero glyph
// and shows as a blank cell.
constexpr std::string_view FONT_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:-.";
constexpr std::array<std::array<std::uint8_t, GLYPH_ROWS>, FONT_CHARACTERS.size()> FONT{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
    {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}, {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},
}};

// A shape or label in the painter's list.
struct DrawItem {
    int sortingOrder = 0;
    float depth = 0.0f;  // in front of the camera
    // Painted in this order, so an outline has to come before the fill that lies on it.
    std::vector<Polygon> polygons;
};

// --- shapes, in the shape's local space ---

std::vector<Vector3> CirclePoints(float radius, float y) {
    std::vector<Vector3> points;
    for (int j = 0; j < CIRCLE_SEGMENTS; ++j) {
        // Steps of 22.5 degrees starting on the x axis: j = 4 is 90 degrees, on the z axis. The
        // starting point is not repeated at the end.
        const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / CIRCLE_SEGMENTS;
        points.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return points;
}

// Rings of a sphere of diameter 1; the upper half (y >= 0) is moved up by `upperLift`, the lower half (y <= 0)
// down by it, which stretches the sphere into a capsule.
std::vector<Vector3> SpherePoints(float upperLift) {
    std::vector<Vector3> points;
    // Both poles are included, which makes nine rings. At a pole the radius is about 0 and the
    // ring's points nearly coincide; that does no harm, since only the outermost points shape the
    // hull.
    for (int i = 0; i <= SPHERE_RINGS; ++i) {
        const float angle = Mathf::PI * static_cast<float>(i) / SPHERE_RINGS;
        const float y = 0.5f * std::cos(angle);
        for (const Vector3& p : CirclePoints(0.5f * std::sin(angle), y)) {
            // With a lift of 0.5 the top pole moves from y = 0.5 to 1 and the bottom one from -0.5
            // to -1, which gives the capsule its height of 2.
            if (y >= 0.0f) points.push_back(p + Vector3::Up() * upperLift);
            if (y <= 0.0f) points.push_back(p - Vector3::Up() * upperLift);
        }
    }
    return points;
}

std::vector<Vector3> BoxCorners(Vector3 half) {
    std::vector<Vector3> points;
    for (const float x : {-half.x, half.x})
        for (const float y : {-half.y, half.y})
            for (const float z : {-half.z, half.z}) points.push_back({x, y, z});
    return points;
}

std::vector<Vector3> BuildShapePoints(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return SpherePoints(0.0f);
        case PrimitiveShape::Capsule: return SpherePoints(0.5f);
        case PrimitiveShape::Cylinder: {
            // The two end rings are enough, because the hull joins them along the sides.
            std::vector<Vector3> points = CirclePoints(0.5f, 1.0f);
            for (const Vector3& p : CirclePoints(0.5f, -1.0f)) points.push_back(p);
            return points;
        }
        case PrimitiveShape::Quad: return {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
        case PrimitiveShape::Plane: return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
        case PrimitiveShape::Cube:
        case PrimitiveShape::Custom: break;  // a model known only to a windowed front end stands in as its box
    }
    return BoxCorners({0.5f, 0.5f, 0.5f});
}

// Points whose projected convex hull is the shape's outline.
const std::vector<Vector3>& ShapePoints(PrimitiveShape shape) {
    // Built once, on the first call, and indexed by the enum's value. The entries must follow the
    // declaration order of PrimitiveShape, and a new shape needs an entry here and a larger array.
    static const std::array<std::vector<Vector3>, 7> table{
        BuildShapePoints(PrimitiveShape::Cube),     BuildShapePoints(PrimitiveShape::Sphere),
        BuildShapePoints(PrimitiveShape::Capsule),  BuildShapePoints(PrimitiveShape::Cylinder),
        BuildShapePoints(PrimitiveShape::Quad),     BuildShapePoints(PrimitiveShape::Plane),
        BuildShapePoints(PrimitiveShape::Custom),
    };
    return table[static_cast<std::size_t>(shape)];
}

// --- screen-space polygons ---

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise, without collinear points; fewer than 3 points when the points enclose no area.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    // Monotone chain: with the points sorted by x and then y, a pass from left to right builds the
    // lower edge and a pass back builds the upper one.
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Equal points are neighbours after the sort, as unique requires.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // Each pass adds a point at most once, so twice the number of points is always enough room.
    std::vector<Vector2> hull(2 * points.size());
    std::size_t k = 0;
    // Cross is positive for a left turn. The last kept point is dropped while it makes a right
    // turn or lies on a straight line: of (0, 0), (1, 0), (2, 0) the middle one goes.
    for (const Vector2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The way back starts at the last point but one, since the last already ends the lower edge.
    // `lower` stops this pass from removing points of the finished lower edge.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);  // the last point repeats the first
    return hull;
}

// Surrounds each corner with eight points at the given distance and takes the hull of them all,
// which also moves the edges outwards. A square 10 pixels wide grown by 2 becomes 14 wide, with
// its corners cut. The input must be convex, as the hull would fill any notch.
std::vector<Vector2> Grow(const std::vector<Vector2>& hull, float pixels) {
    std::vector<Vector2> points;
    for (const Vector2 p : hull)
        for (int k = 0; k < OUTLINE_DIRECTIONS; ++k) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / OUTLINE_DIRECTIONS;
            points.push_back(p + Vector2{std::cos(angle), std::sin(angle)} * pixels);
        }
    return ConvexHull(std::move(points));
}

// Pulls each corner towards the average of the corners, so the order and the convexity stay. With
// a factor of 0.7 a corner 10 pixels from the centre ends up 7 from it. The hull must not be
// empty, because the average divides by its size.
std::vector<Vector2> Shrink(std::vector<Vector2> hull, float factor) {
    Vector2 centre;
    for (const Vector2 p : hull) centre += p;
    centre = centre / static_cast<float>(hull.size());
    for (Vector2& p : hull) p = centre + (p - centre) * factor;
    return hull;
}

Polygon RectPolygon(Rect rect, Color color) {
    return {{{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}}, color};
}

// Screen pixels per world unit at a point in view.
float PixelsPerUnit(const Camera& camera, Vector3 world) {
    // The second point is offset along the camera's own up direction, so the step lies across the
    // view and is not foreshortened by the camera's tilt.
    const Vector3 a = camera.WorldToScreenPoint(world);
    const Vector3 b = camera.WorldToScreenPoint(world + camera.GetTransform().Up());
    return Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

bool InDepthRange(const Camera& camera, float depth) {
    return depth >= camera.NearClipPlane() && depth <= camera.FarClipPlane();
}

// --- text ---

const std::array<std::uint8_t, GLYPH_ROWS>* GlyphOf(char c) {
    // Lower-case letters share the capitals' glyphs. The cast to unsigned char is needed because
    // toupper is undefined for the negative values a char can hold.
    const std::size_t index = FONT_CHARACTERS.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return index == std::string_view::npos ? nullptr : &FONT[index];
}

// Lays `text` out with `dot` pixels a font dot. `alignment` is the fraction of the text block that sits at
// `anchor`: (0, 0) its lower-left corner, (0.5, 0.5) its centre, (1, 1) its upper-right corner; every line is
// aligned on its own.
void AppendText(std::vector<Polygon>& out, const std::string& text, Vector2 anchor, Vector2 alignment, float dot,
                Color color) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, which makes substr take the rest. A text that ends in a
        // newline therefore has an empty last line, which counts towards the block's height.
        lines.push_back(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The blank dot row under the last line is left out: two lines are 2 * 8 - 1 = 15 dots high.
    const float blockHeight = static_cast<float>(static_cast<int>(lines.size()) * LINE_PITCH - (LINE_PITCH - GLYPH_ROWS)) * dot;
    // The upper edge of the block: at the anchor when alignment.y is 1, a full block height above
    // it when it is 0.
    const float top = anchor.y - blockHeight * alignment.y + blockHeight;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float lineTop = top - static_cast<float>(l * LINE_PITCH) * dot;
        // The gap after the last character is left out: three characters are 3 * 6 - 1 = 17 dots
        // wide. The width counts bytes, one cell each.
        const float width = static_cast<float>(static_cast<int>(lines[l].size()) * GLYPH_ADVANCE - 1) * dot;
        const float left = anchor.x - width * alignment.x;
        for (std::size_t k = 0; k < lines[l].size(); ++k) {
            const auto* glyph = GlyphOf(lines[l][k]);
            // A character without a glyph, such as a space, draws nothing but keeps its cell,
            // because positions come from k.
            if (glyph == nullptr) continue;
            const float glyphLeft = left + static_cast<float>(k * GLYPH_ADVANCE) * dot;
            for (int row = 0; row < GLYPH_ROWS; ++row) {
                const float rowTop = lineTop - static_cast<float>(row) * dot;
                // One rectangle per run of dots, not per dot.
                for (int column = 0; column < GLYPH_COLUMNS;) {
                    const auto lit = [&](int c) { return ((*glyph)[row] >> (GLYPH_COLUMNS - 1 - c)) & 1; };
                    if (!lit(column)) {
                        ++column;
                        continue;
                    }
                    const int runStart = column;
                    while (column < GLYPH_COLUMNS && lit(column)) ++column;
                    // `column` now stands one past the run, so a run over columns 1 to 3 gives a
                    // rectangle 3 dots wide. The rectangle starts at its lower edge, hence rowTop
                    // - dot.
                    out.push_back(RectPolygon({glyphLeft + static_cast<float>(runStart) * dot, rowTop - dot,
                                               static_cast<float>(column - runStart) * dot, dot},
                                              color));
                }
            }
        }
    }
}

Vector2 AlignmentFractions(TextAlignment alignment) {
    // Reads the enum value as a cell of a 3 x 3 grid, left to right from the top row down: 4 gives
    // (0.5, 0.5) and 6 gives (0, 0), the lower left. The enum's order must match this.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

// --- scene walk ---

void AddShape(std::vector<DrawItem>& items, const Camera& camera, const MeshRenderer& renderer) {
    const Transform& transform = renderer.GetTransform();
    const Matrix4x4 placement = Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    std::vector<Vector2> projected;
    for (const Vector3& local : ShapePoints(renderer.Shape())) {
        const Vector3 screen = camera.WorldToScreenPoint(placement.MultiplyPoint3x4(local));
        // One point outside the depth range drops the whole shape, so a hull is never built from
        // only some of its points.
        if (!InDepthRange(camera, screen.z)) return;
        projected.push_back({screen.x, screen.y});
    }
    const std::vector<Vector2> hull = ConvexHull(std::move(projected));
    if (hull.size() < 3) return;  // seen edge-on

    // The sort depth and the pixel scale are both taken at the object's origin and hold for the
    // whole shape, however large it is.
    DrawItem item{renderer.SortingOrder(), camera.WorldToScreenPoint(transform.Position()).z, {}};
    const float pixelsPerUnit = PixelsPerUnit(camera, transform.Position());
    const std::vector<std::shared_ptr<Material>> materials = renderer.GetMaterials();
    float factor = 1.0f;
    // The factor shrinks in the loop header, so a null or fully transparent slot still uses up its
    // step: slots 0, 1 and 2 are drawn at 1, 0.7 and 0.49 of the size.
    for (std::size_t i = 0; i < materials.size(); ++i, factor *= INSET_FACTOR) {
        const Material* material = materials[i].get();
        if (material == nullptr) continue;
        const std::vector<Vector2> part = i == 0 ? hull : Shrink(hull, factor);
        if (material->outlined && material->outlineWidth > 0.0f && material->outlineColor.a > 0.0f)
            item.polygons.push_back({Grow(part, material->outlineWidth * pixelsPerUnit), material->outlineColor});
        const Color color = material->color;
        if (color.a <= 0.0f) continue;
        // Only the colour is darkened; the rim keeps the fill's alpha.
        const Color rim{color.r * RIM_SHADE, color.g * RIM_SHADE, color.b * RIM_SHADE, color.a};
        // Added before the fill, which then covers all but the border. At 100 pixels per unit the
        // rim is 2 pixels wide; at 30 it would be 0.6 and is raised to 1.
        item.polygons.push_back({Grow(part, std::max(RIM_WIDTH * pixelsPerUnit, 1.0f)), rim});
        item.polygons.push_back({part, color});
    }
    items.push_back(std::move(item));
}

void AddLabel(std::vector<DrawItem>& items, const Camera& camera, const TextLabel3D& label) {
    const Transform& transform = label.GetTransform();
    const Vector3 screen = camera.WorldToScreenPoint(transform.Position());
    if (!InDepthRange(camera, screen.z)) return;
    // The absolute value keeps the text upright and its height positive when the object is
    // mirrored by a negative scale.
    const float lineHeight = label.FontSize() * std::fabs(transform.LossyScale().y) *
                             PixelsPerUnit(camera, transform.Position());
    // Labels have sorting order 0, so a renderer with a higher order is painted over them whatever
    // its depth.
    DrawItem item{0, screen.z, {}};
    AppendText(item.polygons, label.Text(), {screen.x, screen.y}, {0.5f, 0.5f}, lineHeight / LINE_PITCH,
               label.TextColor());
    items.push_back(std::move(item));
}

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

// The first pixel whose centre lies at or after `edge`, kept inside [low, high].
int FirstPixelFrom(float edge, int low, int high) {
    // Pixel n has its centre at n + 0.5, so edge 2.5 gives 2 and edge 2.6 gives 3. The same rule
    // serves for a span's start and its exclusive end, so two shapes that share an edge do not
    // both paint a pixel there.
    const float first = std::ceil(edge - 0.5f);
    if (!(first > static_cast<float>(low))) return low;  // also for NaN
    // Compared as floats before the cast, because converting a value beyond int's range is
    // undefined.
    return first < static_cast<float>(high) ? static_cast<int>(first) : high;
}

// A colour laid over pixels: for each channel, the result for every possible byte underneath, computed once
// per shape so that filling a span is a table look-up per byte.
class ColorBlend {
public:
    explicit ColorBlend(Color color) {
        const float a = Mathf::Clamp01(color.a);
        // The fourth entry is 1 instead of the colour's alpha, so painting moves the image's own
        // alpha towards opaque. With a = 0.5 over a byte of 0, a full channel becomes 127.5,
        // rounded to 128.
        const float over[4] = {color.r, color.g, color.b, 1.0f};
        for (int channel = 0; channel < 4; ++channel)
            for (int base = 0; base < 256; ++base)
                table[channel][base] =
                    a >= 1.0f ? ToByte(over[channel])
                              : ToByte(over[channel] * a + static_cast<float>(base) / 255.0f * (1.0f - a));
    }

    // Checks no bounds: the caller must pass a valid row and columns inside it, with `end`
    // exclusive.
    void Span(Image& image, int row, int begin, int end) const {
        std::uint8_t* pixel = image.RowData(row) + static_cast<std::ptrdiff_t>(begin) * Image::Channels;
        for (int x = begin; x < end; ++x, pixel += Image::Channels)
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = table[channel][pixel[channel]];
    }

private:
    std::uint8_t table[4][256];
};

}  // namespace

std::vector<Polygon> SoftwareRenderer::SceneGeometry(const Camera& camera) {
    const SceneManager& scenes = Engine::Current().Scenes();
    std::vector<DrawItem> items;
    for (const MeshRenderer* renderer : scenes.FindComponents<MeshRenderer>())
        if (renderer->IsActiveAndEnabled()) AddShape(items, camera, *renderer);
    for (const TextLabel3D* label : scenes.FindComponents<TextLabel3D>())
        if (label->IsActiveAndEnabled() && !label->Text().empty()) AddLabel(items, camera, *label);
    // Lower sorting orders come first and, within one order, the farther item, so nearer ones are
    // painted over it. The stable sort keeps ties in the order collected, which puts a label over
    // an order-0 shape at the same depth.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    std::vector<Polygon> polygons;
    for (DrawItem& item : items)
        for (Polygon& polygon : item.polygons) polygons.push_back(std::move(polygon));
    return polygons;
}

std::vector<Polygon> SoftwareRenderer::OverlayGeometry() {
    std::vector<Polygon> polygons;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) continue;
        std::vector<Text*> texts;
        // Only Text components are gathered, so a canvas's other graphics add no polygons.
        canvas->GetGameObject().GetComponentsInChildren<Text>(texts);
        for (const Text* text : texts) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            // An overlay canvas's world space is the screen in pixels.
            std::array<Vector3, 4> corners;
            text->Rectangle().GetWorldCorners(corners);
            const Vector2 alignment = AlignmentFractions(text->Alignment());
            // Corners 0 and 2 serve as the lower-left and upper-right ones. The same fractions
            // pick the point in the rectangle and the point of the text block placed on it, so
            // centred text has its middle on the rectangle's middle.
            const Vector2 anchor{corners[0].x + (corners[2].x - corners[0].x) * alignment.x,
                                 corners[0].y + (corners[2].y - corners[0].y) * alignment.y};
            const float lineHeight =
                static_cast<float>(text->FontSize()) * std::fabs(text->GetTransform().LossyScale().y);
            Color color = text->GetColor();
            // Fades the text with its canvas groups; at 0 it is skipped before any layout.
            color.a *= CanvasGroup::Resolve(text->GetGameObject()).alpha;
            if (color.a > 0.0f) AppendText(polygons, text->GetText(), anchor, alignment, lineHeight / LINE_PITCH, color);
        }
    }
    return polygons;
}

Image SoftwareRenderer::Render(const Camera& camera) {
    Image image(Screen::Width(), Screen::Height());
    const Rect screen{0.0f, 0.0f, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    const Rect view = camera.PixelRect();
    // Black covers the whole image first, so the area outside the camera's rectangle has a defined
    // colour before the background fills the inside.
    Fill(image, RectPolygon(screen, Color::Black()), screen);
    Fill(image, RectPolygon(view, camera.BackgroundColor()), screen);
    for (const Polygon& polygon : SceneGeometry(camera)) Fill(image, polygon, view);
    for (const Polygon& polygon : OverlayGeometry()) Fill(image, polygon, screen);
    return image;
}

// Fills row by row between the leftmost and rightmost edge crossing, which is right for convex
// polygons only; a notch would be painted over. Polygons with fewer than three points or no
// opacity are ignored.
void SoftwareRenderer::Fill(Image& image, const Polygon& polygon, Rect clip) {
    if (polygon.points.size() < 3 || polygon.color.a <= 0.0f) return;
    float minY = std::numeric_limits<float>::max();
    float maxY = std::numeric_limits<float>::lowest();
    for (const Vector2 p : polygon.points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int clipLeft = FirstPixelFrom(clip.x, 0, image.Width());
    const int clipRight = FirstPixelFrom(clip.XMax(), 0, image.Width());
    // Exclusive, by the same pixel-centre rule as the columns.
    const int rowEnd = FirstPixelFrom(std::min(maxY, clip.YMax()), 0, image.Height());
    const ColorBlend blend(polygon.color);
    for (int y = FirstPixelFrom(std::max(minY, clip.y), 0, image.Height()); y < rowEnd; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < polygon.points.size(); ++i) {
            const Vector2 a = polygon.points[i];
            const Vector2 b = polygon.points[(i + 1) % polygon.points.size()];
            // Exactly one end lies above the row's centre line for an edge that gets past this
            // test. Horizontal edges never do, so the division below cannot be by zero.
            if ((a.y <= centre) == (b.y <= centre)) continue;  // the edge does not cross this row
            const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Still the starting extremes when no edge crossed the row.
        if (left > right) continue;
        const int end = std::min(FirstPixelFrom(right, 0, image.Width()), clipRight);
        // Image rows count from the top and y from the bottom: in an image 100 high, y = 0 is row
        // 99.
        const int row = image.Height() - 1 - y;
        const int begin = std::max(FirstPixelFrom(left, 0, image.Width()), clipLeft);
        if (begin < end) blend.Span(image, row, begin, end);
    }
}

}  // namespace OrcaWorks::Platform
