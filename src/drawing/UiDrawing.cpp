/*
 * Walks a canvas's object tree and appends draw commands in the order visited. DrawCanvas fixes
 * one view for the whole tree and DrawObject recurses with it, handing each enabled graphic to
 * DrawImage or DrawText. Images are built as contours in a unit square, cut there to their fill
 * amount, and only then mapped to the screen by AddMapped. Text takes the screen bounds of its
 * rectangle and leaves the placing of glyphs to LayoutText.
 */
#include "drawing/UiDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "drawing/Font.h"
#include "drawing/Geometry.h"
#include "drawing/ScreenProjection.h"
#include "drawing/TextLayout.h"
#include "platform/camera/Camera.h"
#include "platform/math/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/VectorPicture.h"

namespace OrcaWorks::Drawing {

namespace {

namespace Mathf = Platform::Mathf;
using Platform::Vector3;
using Platform::VectorShape;
using Platform::VectorShapeKind;
using Contours = std::vector<std::vector<Vector2>>;

constexpr int ELLIPSE_SEGMENTS = 48;
constexpr int CORNER_SEGMENTS = 8;
// The far edge of a quarter-turn wedge passes 2 * cos(45°), about 1.41, from the centre, while a
// corner of the unit square is about 0.71 away. The spare distance also keeps outlines that spill
// over the square's edge.
constexpr float WEDGE_REACH = 2.0f;  // a fill wedge's sides reach past every corner of the unit square

// Where a canvas's world lands on the screen.
class CanvasView {
public:
    explicit CanvasView(const Platform::Canvas& canvas) {
        using Platform::CanvasRenderMode;
        // A null camera, whether from an overlay or from a canvas that has none, leaves
        // `projection` empty, and ToScreen then takes world x and y as they are.
        const Platform::Camera* camera = canvas.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay ? nullptr
                                         : canvas.RenderMode() == CanvasRenderMode::ScreenSpaceCamera
                                             ? canvas.WorldCamera()
                                             : canvas.EventCamera();
        if (camera != nullptr) projection.emplace(*camera);
    }

    Vector2 ToScreen(Vector3 world) const {
        if (!projection) return {world.x, world.y};
        const Vector3 screen = projection->Project(world);
        return {screen.x, screen.y};
    }

private:
    std::optional<ScreenProjection> projection;
};

// The colours multiply channel by channel, so white leaves the other colour unchanged; `alpha`
// fades the result without touching its red, green and blue.
Color Tint(Color a, Color b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

// Contours in the unit square; `together` when they are one even-odd shape (a ring), else each is its own piece
// (the pieces of a stroke, which overlap).
struct Pieces {
    Contours contours;
    bool together = true;
};

// A shape of a picture as filled contours in the unit square: the fill, then its outline as a ring or band.
void ShapeContours(const VectorShape& shape, Pieces& fill, Pieces& outline) {
    const Rect b = shape.bounds;
    const float halfOutline = shape.outlineWidth * 0.5f;
    const auto rectLike = [&](float grow) -> std::vector<Vector2> {
        // A negative `grow` shrinks the shape on all four sides. The corner radius follows it so
        // that both edges of a ring keep the same corner centres, and is held at zero when the
        // inner edge has no rounding left.
        const Rect r{b.x - grow, b.y - grow, b.width + 2.0f * grow, b.height + 2.0f * grow};
        if (shape.kind == VectorShapeKind::Ellipse)
            return Geometry::Ellipse(r.Center(), r.Size() * 0.5f, ELLIPSE_SEGMENTS);
        return Geometry::RoundedRect(r, std::max(0.0f, shape.cornerRadius + grow), CORNER_SEGMENTS);
    };
    switch (shape.kind) {
        case VectorShapeKind::Rectangle:
        case VectorShapeKind::Ellipse:
            fill.contours.push_back(rectLike(0.0f));
            // Under the even-odd rule the inner contour cuts a hole in the outer one. An outline
            // width of 0.1 thus leaves a band reaching 0.05 to either side of the shape's edge.
            if (halfOutline > 0.0f) outline.contours = {rectLike(halfOutline), rectLike(-halfOutline)};
            break;
        case VectorShapeKind::Polygon:
            fill.contours.push_back(shape.points);
            // The pieces are marked as separate because their overlaps would cancel into holes if
            // they were filled as one even-odd shape.
            if (halfOutline > 0.0f) outline = {Geometry::StrokePieces(shape.points, shape.outlineWidth, true), false};
            break;
        case VectorShapeKind::Stroke:
            fill = {Geometry::StrokePieces(shape.points, shape.strokeWidth, false), false};
            break;
    }
}

// The convex regions of the unit square a filled image keeps.
std::vector<std::vector<Vector2>> FillRegions(const Platform::UIImage& image) {
    const float amount = image.FillAmount();
    // An empty result has two meanings: the image is not a filled one, or its radial amount is
    // zero. AddMapped tells them apart by `filledImage`, drawing everything in the first case and
    // nothing in the second.
    if (image.GetImageType() != Platform::ImageType::Filled) return {};
    switch (image.GetFillMethod()) {
        // The region starts at -1, so a width of 1 + amount puts its right edge exactly at
        // `amount`: 0.25 keeps x from -1 to 0.25. The margin outside the square preserves outlines
        // that extend past it.
        case Platform::FillMethod::Horizontal: return {Geometry::RectPoints({-1.0f, -1.0f, 1.0f + amount, 3.0f})};
        case Platform::FillMethod::Vertical: return {Geometry::RectPoints({-1.0f, -1.0f, 3.0f, 1.0f + amount})};
        case Platform::FillMethod::Radial360: break;
    }
    // Clockwise from the top, in wedges of at most a quarter turn so that each stays convex.
    std::vector<std::vector<Vector2>> wedges;
    const Vector2 centre{0.5f, 0.5f};
    const auto at = [&](float angle) { return centre + Vector2{std::cos(angle), std::sin(angle)} * WEDGE_REACH; };
    const float total = amount * 2.0f * Mathf::PI;
    // An amount of 0.625 is 225 degrees and gives wedges of 90, 90 and 45. The small tolerance
    // stops rounding in `done` from adding a sliver at the end.
    for (float done = 0.0f; done < total - 1e-6f;) {
        const float span = std::min(total - done, Mathf::PI * 0.5f);
        const float from = Mathf::PI * 0.5f - done;
        wedges.push_back({centre, at(from - span), at(from)});
        done += span;
    }
    return wedges;
}

// Adds contours given in the unit square, mapped to the screen, clipped to the fill regions.
void AddMapped(DrawList& list, const Pieces& unit, const std::vector<std::vector<Vector2>>& regions, bool filledImage,
               const std::function<Vector2(Vector2)>& toScreen, Color color, Rect clip) {
    if (unit.contours.empty() || color.a <= 0.0f) return;
    const auto map = [&](const Contours& contours) {
        Contours screen;
        for (const auto& contour : contours) {
            std::vector<Vector2> points;
            points.reserve(contour.size());
            for (const Vector2 p : contour) points.push_back(toScreen(p));
            screen.push_back(std::move(points));
        }
        return screen;
    };
    // A ring must reach the list in one call for its hole to be cut, while stroke pieces go in one
    // at a time.
    const auto add = [&](const Contours& contours) {
        if (unit.together)
            list.AddContours(map(contours), color, clip);
        else
            for (const auto& contour : contours) list.AddContours(map({contour}), color, clip);
    };
    if (!filledImage) return add(unit.contours);
    // Cutting happens before mapping, so the regions never need projecting. The wedges meet only
    // along their edges, so painting them one after another covers no area twice.
    for (const auto& region : regions) {
        Contours clipped;
        for (const auto& contour : unit.contours) clipped.push_back(Geometry::ClipToConvex(contour, region));
        add(clipped);
    }
}

void DrawImage(DrawList& list, const CanvasView& view, Platform::UIImage& image, Rect clip) {
    const float alpha = Platform::CanvasGroup::Resolve(image.GetGameObject()).alpha;
    if (alpha <= 0.0f || image.GetColor().a <= 0.0f) return;
    std::array<Vector3, 4> corners;
    image.Rectangle().GetWorldCorners(corners);
    // Corner 0 becomes the unit square's origin, with corner 3 along its x axis and corner 1 along
    // its y axis. Working with these world vectors carries the rectangle's rotation and scale into
    // every mapped point.
    Vector3 origin = corners[0];
    Vector3 across = corners[3] - corners[0];
    Vector3 up = corners[1] - corners[0];
    const Platform::VectorPicture* picture =
        image.GetSprite().empty() ? nullptr : Platform::VectorPictureLibrary::Find(image.GetSprite());
    if (picture != nullptr && image.PreserveAspect()) {
        const float width = across.Magnitude(), height = up.Magnitude();
        // The longer side is cut to the shorter and centred: at 200 by 100 the origin moves a
        // quarter of the way across and `across` is halved. The comparisons also keep a zero
        // length from being a divisor.
        if (width > height && width > 0.0f) {
            origin = origin + across * ((1.0f - height / width) * 0.5f);
            across = across * (height / width);
        } else if (height > 0.0f) {
            origin = origin + up * ((1.0f - width / height) * 0.5f);
            up = up * (width / height);
        }
    }
    const auto toScreen = [&](Vector2 p) { return view.ToScreen(origin + across * p.x + up * p.y); };
    const bool filled = image.GetImageType() == Platform::ImageType::Filled;
    const auto regions = FillRegions(image);
    // Without shapes there is nothing to tint, so one white unit square takes the image's own
    // colour and is still cut to the fill amount.
    if (picture == nullptr || picture->shapes.empty()) {
        AddMapped(list, {{Geometry::RectPoints({0.0f, 0.0f, 1.0f, 1.0f})}}, regions, filled, toScreen,
                  Tint(Color::White(), image.GetColor(), alpha), clip);
        return;
    }
    // Each shape's fill goes in before its outline, and shapes keep the picture's order, which
    // decides what covers what.
    for (const VectorShape& shape : picture->shapes) {
        Pieces fill, outline;
        ShapeContours(shape, fill, outline);
        AddMapped(list, fill, regions, filled, toScreen, Tint(shape.fill, image.GetColor(), alpha), clip);
        AddMapped(list, outline, regions, filled, toScreen, Tint(shape.outline, image.GetColor(), alpha), clip);
    }
}

Vector2 AlignmentFractions(Platform::TextAlignment alignment) {
    // Relies on the enum listing its values row by row from the top, left to right: index 5 is
    // column 2, row 1, giving x 1 and y 0.5.
    const int index = static_cast<int>(alignment);
    const int column = index % 3, row = index / 3;  // three alignments to a row
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

void DrawText(DrawList& list, const CanvasView& view, Platform::Text& text, Rect clip) {
    if (text.GetText().empty()) return;
    Color color = text.GetColor();
    color.a *= Platform::CanvasGroup::Resolve(text.GetGameObject()).alpha;
    if (color.a <= 0.0f) return;
    std::array<Vector3, 4> corners;
    text.Rectangle().GetWorldCorners(corners);
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    // `bottom` starts at the largest float and `top` at the lowest, like `left` and `right`, so
    // the first corner replaces all four. The result is an upright box round the projected
    // corners, even for a rotated rectangle.
    float bottom = left, top = right;
    for (const Vector3& corner : corners) {
        const Vector2 p = view.ToScreen(corner);
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y),
        top = std::max(top, p.y);
    }
    const Platform::Transform& transform = text.GetTransform();
    const Vector3 position = transform.Position();
    // Converts the font size from local units to pixels by projecting one local unit along the
    // text's up axis. On an overlay with a scale of 0.5, a size of 40 becomes 20 pixels. In
    // perspective the scale is the one at the object's position.
    const float unitsUp = std::fabs(transform.LossyScale().y);
    const float pixelsPerUnit =
        Vector2::Distance(view.ToScreen(position), view.ToScreen(position + transform.Up() * unitsUp));
    TextBlock block = LayoutText(Font::Default(), text.GetText(), static_cast<float>(text.FontSize()) * pixelsPerUnit,
                                 {left, bottom, right - left, top - bottom}, AlignmentFractions(text.Alignment()));
    list.AddGlyphs(std::move(block.glyphs), block.pixelHeight, color, clip);
}

void DrawObject(DrawList& list, const CanvasView& view, const Platform::GameObject& object, Rect clip) {
    // Returning here also hides everything below the object, whereas a disabled graphic hides only
    // itself and the children are still visited.
    if (!object.IsActiveSelf()) return;
    for (Platform::Graphic* graphic : object.GetComponents<Platform::Graphic>()) {
        if (!graphic->IsEnabled()) continue;
        if (auto* image = dynamic_cast<Platform::UIImage*>(graphic))
            DrawImage(list, view, *image, clip);
        else if (auto* text = dynamic_cast<Platform::Text*>(graphic))
            DrawText(list, view, *text, clip);
    }
    for (const auto& child : object.GetChildren()) DrawObject(list, view, *child, clip);
}

}  // namespace

void DrawCanvas(DrawList& list, const Platform::Canvas& canvas, Rect clip) {
    const CanvasView view(canvas);
    DrawObject(list, view, canvas.GetGameObject(), clip);
}

}  // namespace OrcaWorks::Drawing
