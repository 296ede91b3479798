#include "drawing/SceneDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "drawing/ColorSymbols.h"
#include "drawing/Font.h"
#include "drawing/Geometry.h"
#include "drawing/ScreenProjection.h"
#include "drawing/TextLayout.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/StarPolygon.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ModelDescription.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/TextLabel3D.h"

namespace OrcaWorks::Drawing {

namespace {

using Platform::Material;
using Platform::ModelDescription;
namespace Mathf = Platform::Mathf;
using Platform::PrimitiveShape;
using Platform::Vector3;

constexpr int SPHERE_RINGS = 10;      // latitude steps from pole to pole
constexpr int CIRCLE_SEGMENTS = 24;   // points round every ring
constexpr float INSET_FACTOR = 0.7f;  // each further material paints the previous part shrunk by this much
// Flat fills of one colour merge where shapes touch (a character standing in a group of its colour), so every
// part gets a thin darker rim: this many world units wide, at least a pixel.
constexpr float RIM_WIDTH = 0.02f;
constexpr float RIM_SHADE = 0.6f;

// How much farther than its head a body's segments are sorted: enough to go under every head at the same height,
// too little to pass anything lower.
constexpr float BODY_UNDER_HEADS = 0.01f;

// A burst: sparks fly out over the first seconds of the effect and fade.
constexpr int SPARKS = 12;
constexpr float BURST_SECONDS = 0.6f;
constexpr float BURST_REACH = 0.9f;  // world units at a scale of 1
constexpr float SPARK_RADIUS = 0.12f;

std::vector<Vector3> CirclePoints(float radius, float y) {
    std::vector<Vector3> points;
    for (int j = 0; j < CIRCLE_SEGMENTS; ++j) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / CIRCLE_SEGMENTS;
        points.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return points;
}

// Rings of a sphere of diameter 1; the upper half (y >= 0) is moved up by `upperLift`, the lower half (y <= 0)
// down by it, which stretches the sphere into a capsule.
std::vector<Vector3> SpherePoints(float upperLift) {
    std::vector<Vector3> points;
    for (int i = 0; i <= SPHERE_RINGS; ++i) {
        const float angle = Mathf::PI * static_cast<float>(i) / SPHERE_RINGS;
        const float y = 0.5f * std::cos(angle);
        for (const Vector3& p : CirclePoints(0.5f * std::sin(angle), y)) {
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
            std::vector<Vector3> points = CirclePoints(0.5f, 1.0f);
            for (const Vector3& p : CirclePoints(0.5f, -1.0f)) points.push_back(p);
            return points;
        }
        case PrimitiveShape::Quad:
            return {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
        case PrimitiveShape::Plane:
            return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
        case PrimitiveShape::Cube:
        case PrimitiveShape::Custom: break;  // a model known only by name stands in as its box
    }
    return BoxCorners({0.5f, 0.5f, 0.5f});
}

// Points whose projected convex hull is the shape's outline.
const std::vector<Vector3>& ShapePoints(PrimitiveShape shape) {
    static const std::array<std::vector<Vector3>, 7> table{
        BuildShapePoints(PrimitiveShape::Cube),    BuildShapePoints(PrimitiveShape::Sphere),
        BuildShapePoints(PrimitiveShape::Capsule), BuildShapePoints(PrimitiveShape::Cylinder),
        BuildShapePoints(PrimitiveShape::Quad),    BuildShapePoints(PrimitiveShape::Plane),
        BuildShapePoints(PrimitiveShape::Custom),
    };
    return table[static_cast<std::size_t>(shape)];
}

constexpr int OUTLINE_SEGMENTS = 28;  // points round a round outline

// The outline of a ball of diameter 1 at `local` through the shape's placement and an orthographic view: an
// ellipse, found from the projected axes A as the curve c + L (cos t, sin t) / 2 with L L^T = A A^T. Empty when a
// point lies outside the depth range.
std::vector<Vector2> OrthographicBallOutline(const ScreenProjection& projection, const Platform::Matrix4x4& placement,
                                             Vector3 local) {
    const Vector3 centre = projection.Project(placement.MultiplyPoint3x4(local));
    if (!projection.InDepthRange(centre.z)) return {};
    Vector2 axes[3];
    const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        const Vector3 end = projection.Project(placement.MultiplyPoint3x4(local + units[i] * 0.5f));
        if (!projection.InDepthRange(end.z) || !projection.InDepthRange(2.0f * centre.z - end.z)) return {};
        axes[i] = {end.x - centre.x, end.y - centre.y};
    }
    float m00 = 0.0f, m01 = 0.0f, m11 = 0.0f;
    for (const Vector2 a : axes) m00 += a.x * a.x, m01 += a.x * a.y, m11 += a.y * a.y;
    const float a = std::sqrt(m00);
    if (a <= 0.0f) return {};
    const float b = m01 / a;
    const float c = std::sqrt(std::max(m11 - b * b, 0.0f));
    std::vector<Vector2> points;
    points.reserve(OUTLINE_SEGMENTS);
    for (int i = 0; i < OUTLINE_SEGMENTS; ++i) {
        const float t = 2.0f * Mathf::PI * static_cast<float>(i) / OUTLINE_SEGMENTS;
        points.push_back({centre.x + a * std::cos(t), centre.y + b * std::cos(t) + c * std::sin(t)});
    }
    return points;
}

// The screen outline of a sphere or capsule seen orthographically; empty when it cannot be made so.
std::vector<Vector2> OrthographicRoundOutline(const ScreenProjection& projection, const Platform::Matrix4x4& placement,
                                              PrimitiveShape shape) {
    if (shape == PrimitiveShape::Sphere) return OrthographicBallOutline(projection, placement, Vector3::Zero());
    std::vector<Vector2> top = OrthographicBallOutline(projection, placement, {0.0f, 0.5f, 0.0f});
    const std::vector<Vector2> bottom = OrthographicBallOutline(projection, placement, {0.0f, -0.5f, 0.0f});
    if (top.empty() || bottom.empty()) return {};
    top.insert(top.end(), bottom.begin(), bottom.end());
    return Geometry::ConvexHull(std::move(top));
}

Rect Bounds(const std::vector<Vector2>& points) {
    float left = points[0].x, right = left, bottom = points[0].y, top = bottom;
    for (const Vector2 p : points)
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y),
        top = std::max(top, p.y);
    return {left, bottom, right - left, top - bottom};
}

// The colour type's symbol, light on a dark halo so that it reads on every colour; `color` fades both.
void AddSymbol(DrawList& list, std::string_view textureName, Vector2 centre, float radius, Color color, Rect clip) {
    if (!ColorSymbols::Enabled()) return;
    list.AddContours(ColorSymbols::Contours(textureName, centre, radius * 1.25f), {0.0f, 0.0f, 0.0f, 0.45f * color.a},
                     clip);
    list.AddContours(ColorSymbols::Contours(textureName, centre, radius), color, clip);
}

Color Shade(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// The description of a Custom shape's model; null for a primitive or a model nobody described.
const ModelDescription* ModelOf(const Platform::MeshRenderer& mesh) {
    return mesh.Shape() == PrimitiveShape::Custom ? Platform::ModelLibrary::Find(mesh.CustomShapeName()) : nullptr;
}

// The primitive a mesh is drawn as: a described model stands in as the primitive its outline follows, any other
// model as its box.
PrimitiveShape DrawnShape(const Platform::MeshRenderer& mesh) {
    if (mesh.Shape() != PrimitiveShape::Custom) return mesh.Shape();
    const ModelDescription* model = ModelOf(mesh);
    return model != nullptr ? model->outline : PrimitiveShape::Cube;
}

// The model's decorations over its outline (`outlineBox`); a colour symbol, from `symbol`, goes on `innerBox`,
// the innermost painted part.
void AddDecorations(DrawList& list, const ModelDescription& model, Rect outlineBox, Rect innerBox,
                    std::string_view symbol, Rect clip) {
    Vector2 previous = outlineBox.Center();
    for (const Platform::ModelDecoration& decoration : model.decorations) {
        const bool isSymbol = decoration.kind == Platform::ModelDecorationKind::ColorSymbol;
        const Rect box = isSymbol ? innerBox : outlineBox;
        const float size = std::min(box.width, box.height);
        Vector2 anchor = box.Center();
        if (decoration.anchor == Platform::ModelAnchor::Top) anchor.y = box.YMax();
        if (decoration.anchor == Platform::ModelAnchor::Previous) anchor = previous;
        const Vector2 centre = anchor + decoration.offset * size;
        previous = centre;
        if (!isSymbol)
            list.AddConvex(Geometry::Ellipse(centre, decoration.radii * size, decoration.segments), decoration.color,
                           clip);
        else if (symbol.starts_with(ColorSymbols::PREFIX))
            AddSymbol(list, symbol, centre, size * decoration.radii.x, decoration.color, clip);
    }
}

// The shape's outline on the screen; empty when a point of it lies outside the depth range or it is seen edge-on.
std::vector<Vector2> ScreenOutline(const ScreenProjection& projection, const Platform::Matrix4x4& placement,
                                   PrimitiveShape shape) {
    const bool round = shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule;
    if (round && projection.IsOrthographic()) return OrthographicRoundOutline(projection, placement, shape);
    const std::vector<Vector3>& shapePoints = ShapePoints(shape);
    std::vector<Vector2> projected;
    projected.reserve(shapePoints.size());
    for (const Vector3& local : shapePoints) {
        const Vector3 screen = projection.Project(placement.MultiplyPoint3x4(local));
        if (!projection.InDepthRange(screen.z)) return {};
        projected.push_back({screen.x, screen.y});
    }
    std::vector<Vector2> hull = Geometry::ConvexHull(std::move(projected));
    if (hull.size() < 3) hull.clear();
    return hull;
}

Platform::Matrix4x4 Placement(const Platform::MeshRenderer& mesh) {
    const Platform::Transform& t = mesh.GetTransform();
    return Platform::Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale());
}

// Whether `next`, the segment after `mesh`, joins its body as drawn: two balls, `next` drawn too and of the same
// colour (a segment that wears another look for a frame stands alone).
bool ContinuesBody(const Platform::MeshRenderer& mesh, const Platform::MeshRenderer* next) {
    if (next == nullptr || !next->IsActiveAndEnabled() || DrawnShape(*next) != PrimitiveShape::Sphere ||
        DrawnShape(mesh) != PrimitiveShape::Sphere)
        return false;
    const std::shared_ptr<Material> a = mesh.GetMaterial(), b = next->GetMaterial();
    return a != nullptr && b != nullptr && a->color == b->color;
}

// A row of balls as one smooth body: the hull of each pair of neighbours, so it tapers as they shrink. The first
// ball's material paints it (its outline round the whole body); the first ball's model, a snake's head, decorates it.
void DrawBody(std::vector<SceneItem>& items, const ScreenProjection& projection,
              const std::vector<const Platform::MeshRenderer*>& balls, Rect clip) {
    std::vector<std::vector<Vector2>> outlines;
    for (const Platform::MeshRenderer* ball : balls) {
        outlines.push_back(ScreenOutline(projection, Placement(*ball), PrimitiveShape::Sphere));
        if (outlines.back().empty()) return;
    }
    std::vector<std::vector<Vector2>> pieces;
    for (std::size_t i = 0; i + 1 < outlines.size(); ++i) {
        std::vector<Vector2> both = outlines[i];
        both.insert(both.end(), outlines[i + 1].begin(), outlines[i + 1].end());
        pieces.push_back(Geometry::ConvexHull(std::move(both)));
    }
    const Platform::MeshRenderer& head = *balls.front();
    const Vector3 position = head.GetTransform().Position();
    const std::shared_ptr<Material> material = head.GetMaterial();
    SceneItem item{head.SortingOrder(), projection.Project(position).z, {}};
    const float pixelsPerUnit = projection.PixelsPerUnit(position);
    if (material->outlined && material->outlineWidth > 0.0f && material->outlineColor.a > 0.0f)
        for (const auto& piece : pieces)
            item.list.AddConvex(Geometry::Grow(piece, material->outlineWidth * pixelsPerUnit), material->outlineColor,
                                clip);
    for (const auto& piece : pieces)
        item.list.AddConvex(Geometry::Grow(piece, std::max(RIM_WIDTH * pixelsPerUnit, 1.0f)),
                            Shade(material->color, RIM_SHADE), clip);
    for (const auto& piece : pieces) item.list.AddConvex(piece, material->color, clip);
    const ModelDescription* model = ModelOf(head);
    if (model == nullptr) {
        items.push_back(std::move(item));
        return;
    }
    // A described first ball is a head: it goes on again, rimmed and decorated, above every body at its height,
    // so that a tail lying across it (another snake's or its own) never hides the face or the colour's symbol.
    SceneItem headItem{item.sortingOrder, item.depth, {}};
    item.depth += BODY_UNDER_HEADS;
    items.push_back(std::move(item));
    const std::vector<Vector2>& headOutline = outlines.front();
    headItem.list.AddConvex(Geometry::Grow(headOutline, std::max(RIM_WIDTH * pixelsPerUnit, 1.0f)),
                            Shade(material->color, RIM_SHADE), clip);
    headItem.list.AddConvex(headOutline, material->color, clip);
    const Rect box = Bounds(headOutline);
    AddDecorations(headItem.list, *model, box, box, material->textureName, clip);
    items.push_back(std::move(headItem));
}

}  // namespace

void DrawMesh(std::vector<SceneItem>& items, const ScreenProjection& projection, const Platform::MeshRenderer& mesh,
              Rect clip) {
    const Platform::Transform& transform = mesh.GetTransform();
    const Platform::Matrix4x4 placement = Placement(mesh);
    const ModelDescription* model = ModelOf(mesh);
    const PrimitiveShape shape = DrawnShape(mesh);
    const bool round = shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule;
    if (shape == PrimitiveShape::Sphere) {
        if (const Platform::MeshRenderer* before = mesh.PreviousSegment();
            before != nullptr && before->IsActiveAndEnabled() && ContinuesBody(*before, &mesh))
            return;  // drawn with the body's first ball
        std::vector<const Platform::MeshRenderer*> balls{&mesh};
        while (ContinuesBody(*balls.back(), balls.back()->NextSegment())) balls.push_back(balls.back()->NextSegment());
        if (balls.size() > 1) return DrawBody(items, projection, balls, clip);
    }
    const std::vector<Vector2> hull = ScreenOutline(projection, placement, shape);
    if (hull.empty()) return;

    SceneItem item{mesh.SortingOrder(), projection.Project(transform.Position()).z, {}};
    const float pixelsPerUnit = projection.PixelsPerUnit(transform.Position());
    const std::vector<std::shared_ptr<Material>>& materials = mesh.Materials();
    if (model != nullptr && !model->flatContour.empty()) {
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        if (material == nullptr) return;
        std::vector<Vector2> points;
        for (const Vector2 p : model->flatContour) {
            const Vector3 screen = projection.Project(placement.MultiplyPoint3x4({p.x, p.y, 0.0f}));
            points.push_back({screen.x, screen.y});
        }
        item.list.AddContours({Geometry::Grow(points, std::max(RIM_WIDTH * pixelsPerUnit, 1.0f))},
                              Shade(material->color, RIM_SHADE), clip);
        item.list.AddContours({points}, material->color, clip);
        items.push_back(std::move(item));
        return;
    }
    std::vector<Vector2> lastPart;
    std::string_view symbol;
    float factor = 1.0f;
    for (std::size_t i = 0; i < materials.size(); ++i, factor *= INSET_FACTOR) {
        const Material* material = materials[i].get();
        if (material == nullptr) continue;
        const std::vector<Vector2> part = i == 0 ? hull : Geometry::Shrink(hull, factor);
        if (material->outlined && material->outlineWidth > 0.0f && material->outlineColor.a > 0.0f)
            item.list.AddConvex(Geometry::Grow(part, material->outlineWidth * pixelsPerUnit), material->outlineColor,
                                clip);
        if (material->color.a <= 0.0f) continue;
        item.list.AddConvex(Geometry::Grow(part, std::max(RIM_WIDTH * pixelsPerUnit, 1.0f)),
                            Shade(material->color, RIM_SHADE), clip);
        item.list.AddConvex(part, material->color, clip);
        lastPart = part;
        symbol = material->textureName;
    }
    // A model's decorations say where its symbol goes; plain boxes (target groups) carry one in the middle, a
    // snake's round body segments stay plain.
    if (model != nullptr) {
        AddDecorations(item.list, *model, Bounds(hull), lastPart.empty() ? Rect{} : Bounds(lastPart),
                       lastPart.empty() ? std::string_view{} : symbol, clip);
    } else if (!lastPart.empty() && symbol.starts_with(ColorSymbols::PREFIX) && !round) {
        const Rect box = Bounds(lastPart);
        AddSymbol(item.list, symbol, box.Center(), std::min(box.width, box.height) * 0.28f, Color::White(), clip);
    }
    items.push_back(std::move(item));
}

void DrawLabel(std::vector<SceneItem>& items, const ScreenProjection& projection, const Platform::TextLabel3D& label,
               Rect clip) {
    const Platform::Transform& transform = label.GetTransform();
    const Vector3 screen = projection.Project(transform.Position());
    if (!projection.InDepthRange(screen.z)) return;
    const float lineHeight =
        label.FontSize() * std::fabs(transform.LossyScale().y) * projection.PixelsPerUnit(transform.Position());
    TextBlock block =
        LayoutText(Font::Default(), label.Text(), lineHeight, {screen.x, screen.y, 0.0f, 0.0f}, {0.5f, 0.5f});
    SceneItem item{0, screen.z, {}};
    item.list.AddGlyphs(std::move(block.glyphs), block.pixelHeight, label.TextColor(), clip);
    items.push_back(std::move(item));
}

void DrawParticles(std::vector<SceneItem>& items, const ScreenProjection& projection,
                   const Platform::ParticleEffect& effect, Rect clip) {
    const float seconds = std::min(effect.Duration(), BURST_SECONDS);
    const float t = seconds > 0.0f ? effect.ElapsedTime() / seconds : 1.0f;
    if (!effect.IsPlaying() || t >= 1.0f) return;
    const Platform::Transform& transform = effect.GetTransform();
    const Vector3 centre = projection.Project(transform.Position());
    if (!projection.InDepthRange(centre.z)) return;
    const float scale = std::fabs(transform.LossyScale().x) * projection.PixelsPerUnit(transform.Position());
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // fast out, slowing down
    Color color = effect.StartColor();
    color.a *= 1.0f - t;
    SceneItem item{1, centre.z, {}};
    // A flash at the centre first, then the sparks.
    item.list.AddConvex(Geometry::Ellipse({centre.x, centre.y}, Vector2{1.0f, 1.0f} * (0.5f * eased * scale), 24),
                        {1.0f, 1.0f, 1.0f, 0.5f * (1.0f - t)}, clip);
    for (int k = 0; k < SPARKS; ++k) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / SPARKS;
        const float reach = BURST_REACH * (k % 2 == 0 ? 1.0f : 0.7f) * eased * scale;
        const Vector2 at{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach};
        const float radius = SPARK_RADIUS * scale * (1.0f - 0.6f * t);
        item.list.AddConvex(Platform::StarPolygon(at, radius, radius * 0.45f, 4, angle), color, clip);
    }
    items.push_back(std::move(item));
}

}  // namespace OrcaWorks::Drawing
