// A spline on a snake's object, read and written in world space, with the body's segments drawn along it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/spline/Spline.h"

namespace OrcaWorks::Platform {
class GameObject;
class MeshRenderer;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::TrailKnot::Characters {

// The points are kept relative to this object, so the curve travels with it (a snake resting in a target slot
// flies out with its group); every call below speaks world space. Percents and lengths are those of
// Platform::Spline, measured on the curve as it lies in the world.
//
// `segments` (none for a guide that is never drawn) are the body's mesh: segment i stands on point i and is
// moved whenever that point is replaced. Every segment wears the first segment's materials, so a look given to
// the first one (the character's type and route outline) spreads over the body by the next late frame.
class SnakeSpline : public Platform::Component {
public:
    explicit SnakeSpline(Platform::Spline localSpline = {},
                         std::vector<Platform::Ref<Platform::GameObject>> segments = {});

    std::size_t PointCount() const { return local.PointCount(); }
    std::vector<Platform::Vector3> GetPoints() const;
    // Throws std::out_of_range for an index past the last point.
    Platform::Vector3 GetPoint(std::size_t index) const;
    void SetPoints(const std::vector<Platform::Vector3>& worldPoints);
    // Throws std::out_of_range for an index past the last point.
    void SetPoint(std::size_t index, Platform::Vector3 worldPoint);

    float Project(Platform::Vector3 worldPoint) const { return World().Project(worldPoint); }
    float ProjectAhead(Platform::Vector3 worldPoint, float fromPercent) const {
        return World().ProjectAhead(worldPoint, fromPercent);
    }
    float CalculateLength(float fromPercent = 0.0f, float toPercent = 1.0f) const {
        return World().CalculateLength(fromPercent, toPercent);
    }
    // A negative distance moves towards the spline's start.
    float Travel(float fromPercent, float distance) const { return World().Travel(fromPercent, distance); }
    Platform::Vector3 Evaluate(float percent) const { return World().Evaluate(percent); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    // The curve in world space, laid again once the points or this object's placement have changed.
    const Platform::Spline& World() const;
    void PlaceSegment(std::size_t index);

    Platform::Spline local;
    std::vector<Platform::Ref<Platform::GameObject>> segments;
    Platform::Ref<Platform::MeshRenderer> skin;  // the first segment's renderer while enabled
    int skinListener = 0;
    mutable Platform::Spline world;
    mutable bool worldStale = true;
    mutable Platform::Vector3 laidAt;  // the placement `world` was laid with
    mutable Platform::Quaternion laidRotation;
    mutable Platform::Vector3 laidScale;
};

}  // namespace OrcaWorks::TrailKnot::Characters
