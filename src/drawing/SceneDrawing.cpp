#include "drawing/SceneDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "drawing/Font.h"
#include "drawing/Geometry.h"
#include "drawing/ScreenProjection.h"
#include "drawing/TextLayout.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/TextLabel3D.h"

namespace OrcaWorks::Drawing {

namespace {

using Platform::Material;
namespace Mathf = Platform::Mathf;
using Platform::PrimitiveShape;
using Platform::Vector3;

constexpr int SPHERE_RINGS = 10;     // latitude steps from pole to pole
constexpr int CIRCLE_SEGMENTS = 24;  // points round every ring
constexpr float INSET_FACTOR = 0.7f;  // each further material paints the previous part shrunk by this much
// Flat fills of one colour merge where shapes touch (a character standing in a group of its colour), so every
// part gets a thin darker rim: this many world units wide, at least a pixel.
constexpr float RIM_WIDTH = 0.02f;
constexpr float RIM_SHADE = 0.6f;

// A burst: sparks fly out over the first seconds of the effect and fade.
constexpr int SPARKS = 12;
constexpr float BURST_SECONDS = 0.6f;
constexpr float BURST_REACH = 0.9f;   // world units at a scale of 1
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
        case PrimitiveShape::Quad: return {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
        case PrimitiveShape::Plane: return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
        case PrimitiveShape::Cube:
        case PrimitiveShape::Custom: break;  // a model known only by name stands in as its box
    }
    return BoxCorners({0.5f, 0.5f, 0.5f});
}

// Points whose projected convex hull is the shape's outline.
const std::vector<Vector3>& ShapePoints(PrimitiveShape shape) {
    static const std::array<std::vector<Vector3>, 7> table{
        BuildShapePoints(PrimitiveShape::Cube),     BuildShapePoints(PrimitiveShape::Sphere),
        BuildShapePoints(PrimitiveShape::Capsule),  BuildShapePoints(PrimitiveShape::Cylinder),
        BuildShapePoints(PrimitiveShape::Quad),     BuildShapePoints(PrimitiveShape::Plane),
        BuildShapePoints(PrimitiveShape::Custom),
    };
    return table[static_cast<std::size_t>(shape)];
}

Color Shade(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

void DrawMesh(std::vector<SceneItem>& items, const ScreenProjection& projection, const Platform::MeshRenderer& mesh,
              Rect clip) {
    const Platform::Transform& transform = mesh.GetTransform();
    const Platform::Matrix4x4 placement =
        Platform::Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    const std::vector<Vector3>& shapePoints = ShapePoints(mesh.Shape());
    std::vector<Vector2> projected;
    projected.reserve(shapePoints.size());
    for (const Vector3& local : shapePoints) {
        const Vector3 screen = projection.Project(placement.MultiplyPoint3x4(local));
        if (!projection.InDepthRange(screen.z)) return;
        projected.push_back({screen.x, screen.y});
    }
    const std::vector<Vector2> hull = Geometry::ConvexHull(std::move(projected));
    if (hull.size() < 3) return;  // seen edge-on

    SceneItem item{mesh.SortingOrder(), projection.Project(transform.Position()).z, {}};
    const float pixelsPerUnit = projection.PixelsPerUnit(transform.Position());
    const std::vector<std::shared_ptr<Material>> materials = mesh.GetMaterials();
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
        item.list.AddConvex(Geometry::Star(at, radius, radius * 0.45f, 4, angle), color, clip);
    }
    items.push_back(std::move(item));
}

}  // namespace OrcaWorks::Drawing
