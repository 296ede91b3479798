/*
 * Stores the curve in object space and converts at the edge: setters take world points in, getters
 * turn them back. Measurements run on a second curve in world space, which is rebuilt only when it
 * is asked for and out of date. Writing a point also moves its segment, and a late update copies
 * the first segment's materials to the rest, then switches itself off until the next change.
 */
#include "board/SnakeSpline.h"

#include <utility>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::TrailKnot::Characters {

using Platform::Vector3;

SnakeSpline::SnakeSpline(Platform::Spline localSpline, std::vector<Platform::Ref<Platform::GameObject>> segments)
    : local(std::move(localSpline)), segments(std::move(segments)) {}

std::vector<Vector3> SnakeSpline::GetPoints() const {
    std::vector<Vector3> points;
    points.reserve(local.PointCount());
    for (const Vector3& point : local.GetPoints()) points.push_back(GetTransform().TransformPoint(point));
    return points;
}

Vector3 SnakeSpline::GetPoint(std::size_t index) const { return GetTransform().TransformPoint(local.GetPoint(index)); }

void SnakeSpline::SetPoints(const std::vector<Vector3>& worldPoints) {
    std::vector<Vector3> points;
    points.reserve(worldPoints.size());
    for (const Vector3& point : worldPoints) points.push_back(GetTransform().InverseTransformPoint(point));
    local.SetPoints(std::move(points));
    worldStale = true;
    for (std::size_t i = 0; i < segments.size(); ++i) PlaceSegment(i);
}

void SnakeSpline::SetPoint(std::size_t index, Vector3 worldPoint) {
    local.SetPoint(index, GetTransform().InverseTransformPoint(worldPoint));
    // Only marks the world curve: a body is laid joint after joint, and one rebuild at the next
    // measurement covers them all.
    worldStale = true;
    PlaceSegment(index);
}

const Platform::Spline& SnakeSpline::World() const {
    const Platform::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Platform::Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    // The object can move without a call to this class, so its placement is compared on each use.
    // Scale counts too: at scale 2, a local length of 1 measures 2.
    if (worldStale || position != laidAt || rotation != laidRotation || scale != laidScale) {
        world.SetType(local.GetType());
        world.SetClosed(local.IsClosed());
        world.SetResolution(local.GetResolution());
        world.SetPoints(GetPoints());
        worldStale = false;
        laidAt = position;
        laidRotation = rotation;
        laidScale = scale;
    }
    return world;
}

void SnakeSpline::PlaceSegment(std::size_t index) {
    // Points and segments may differ in number; a point without a segment, or a segment without a
    // point, is passed over.
    if (index >= segments.size() || index >= local.PointCount()) return;
    if (Platform::GameObject* segment = segments[index].Get())
        segment->GetTransform().SetPosition(GetTransform().TransformPoint(local.GetPoint(index)));
}

void SnakeSpline::OnCreated() {
    // The constructor stores the points without moving a segment, so the first placement happens
    // here.
    for (std::size_t i = 0; i < segments.size(); ++i) PlaceSegment(i);
}

void SnakeSpline::OnEnabled() {
    Platform::MeshRenderer* first =
        segments.empty() || !segments[0] ? nullptr : segments[0]->GetComponent<Platform::MeshRenderer>();
    skin = first;
    if (first != nullptr) {
        // The listener only asks for a late update, so several changes before it runs cost one
        // copy. It captures `this`, which is why OnDisabled has to remove it.
        skinListener =
            first->MaterialsChanged().Add([this] { SetFrameHookWanted(Platform::FramePhase::LateUpdate, true); });
    }
    // Asked for at once, to spread the look the first segment already wears.
    SetFrameHookWanted(Platform::FramePhase::LateUpdate, first != nullptr);
}

void SnakeSpline::OnDisabled() {
    if (Platform::MeshRenderer* first = skin.Get()) first->MaterialsChanged().Remove(skinListener);
    skin = nullptr;
    skinListener = 0;
}

void SnakeSpline::OnLateUpdate() {
    SetFrameHookWanted(Platform::FramePhase::LateUpdate, false);
    const Platform::MeshRenderer* first = skin.Get();
    if (first == nullptr) return;
    const auto look = first->GetMaterials();
    for (std::size_t i = 1; i < segments.size(); ++i) {
        Platform::MeshRenderer* renderer = segments[i] ? segments[i]->GetComponent<Platform::MeshRenderer>() : nullptr;
        if (renderer != nullptr && renderer->GetMaterials() != look) renderer->SetMaterials(look);
    }
}

}  // namespace OrcaWorks::TrailKnot::Characters
