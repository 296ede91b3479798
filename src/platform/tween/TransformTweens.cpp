/*
 * Builds the tweens that drive a transform's position, scale and rotation, and those that walk it
 * along a path. A value tween is a getter and a setter over the transform, registered with the
 * current TweenManager and then bound to the transform. Calling these functions moves nothing:
 * they set up state and return a handle, and the lambdas run later, when the tween is played. The
 * lambdas hold a bare pointer that does not keep the transform alive, so the binding must be made
 * for each new tween, as it stops the tween once the transform's object is gone.
 */
#include "platform/tween/TransformTweens.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/objects/Transform.h"
#include "platform/tween/PathTweenState.h"
#include "platform/tween/TransformBinding.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenState.h"

namespace OrcaWorks::Platform::Tweens {

namespace {
// Callers name T themselves, because it cannot be deduced from a lambda passed where a
// std::function is expected.
template <typename T>
std::shared_ptr<ValueTweenState<T>> MakeTransformTween(Transform& transform, std::function<T()> getter,
                                                       std::function<void(T)> setter, T end, float duration) {
    auto state = TweenManager::Current().Create<ValueTweenState<T>>(std::move(getter), std::move(setter), end, duration,
                                                                    Tween::DEFAULT_EASE);
    BindToTransform(*state, transform);
    return state;
}

// The member pointer picks the coordinate, so one body serves x, y and z.
Tween MoveAxis(Transform& transform, float Vector3::*axis, float end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<float>(
        transform, [t, axis] { return t->Position().*axis; },
        [t, axis](float value) {
            // The position is read afresh on each write and only one coordinate replaced, so a
            // MoveX and a MoveY can run on the same transform without undoing each other.
            Vector3 position = t->Position();
            position.*axis = value;
            t->SetPosition(position);
        },
        end, duration));
}

// Gives the rotation that looks along `direction`, or `start` with a single Euler angle taken from
// that look. With start angles (10, 20, 0), look angles (35, 90, 0) and constraint Y, the result
// is (10, 90, 0).
Quaternion Facing(Quaternion start, Vector3 direction, AxisConstraint constraint, Vector3 up) {
    // A point at the transform's own position gives no direction to look in, so the rotation stays
    // as it was. The limit is on the squared length: 1e-12 means a distance of 1e-6.
    if (direction.SqrMagnitude() < 1e-12f) return start;
    const Quaternion look = Quaternion::LookRotation(direction, up);
    if (constraint == AxisConstraint::None) return look;
    Vector3 euler = start.EulerAngles();
    const Vector3 wanted = look.EulerAngles();
    switch (constraint) {
        case AxisConstraint::X: euler.x = wanted.x; break;
        case AxisConstraint::Y: euler.y = wanted.y; break;
        case AxisConstraint::Z: euler.z = wanted.z; break;
        case AxisConstraint::None: break;
    }
    return Quaternion::Euler(euler);
}

// Of the two timing values in the settings, Path fills in the duration and leaves the speed at
// zero, and PathAtSpeed does the reverse.
PathTween MakePath(Transform& transform, std::vector<Vector3> waypoints, PathTweenState::Settings settings) {
    auto state =
        TweenManager::Current().Create<PathTweenState>(transform, std::move(waypoints), settings, Tween::DEFAULT_EASE);
    BindToTransform(*state, transform);
    return PathTween(std::move(state));
}
}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<Vector3>(
        transform, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration));
}

Tween MoveX(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::x, end, duration); }
Tween MoveY(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::y, end, duration); }
Tween MoveZ(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::z, end, duration); }

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration));
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration));
}

Tween Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

Tween Rotate(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<Quaternion>(
        transform, [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end, duration));
}

// The angles become a quaternion before the tween is made, so whole turns are lost: 370 degrees
// about one axis ends the same as 10.
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return Rotate(transform, Quaternion::Euler(endEulerDegrees), duration);
}

Tween LocalRotate(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return Tween(MakeTransformTween<Quaternion>(
        transform, [t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration));
}

Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return LocalRotate(transform, Quaternion::Euler(endEulerDegrees), duration);
}

Tween LookAt(Transform& transform, Vector3 worldPoint, float duration, AxisConstraint constraint, Vector3 up) {
    Transform* t = &transform;
    // Identity only fills the place of the end value, which the resolver below supplies.
    auto state = MakeTransformTween<Quaternion>(
        transform, [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, Quaternion::Identity(),
        duration);
    // The end depends on the start rotation and on where the transform stands, and either may
    // change during a delay, so it is worked out from the start value instead of at this call.
    state->SetEndResolver([t, worldPoint, constraint, up](Quaternion start) {
        return Facing(start, worldPoint - t->Position(), constraint, up);
    });
    return Tween(std::move(state));
}

PathTween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return MakePath(transform, std::move(waypoints), {type, resolution, duration, 0.0});
}

PathTween PathAtSpeed(Transform& transform, std::vector<Vector3> waypoints, float speed, PathType type,
                      int resolution) {
    if (speed <= 0.0f) Log::Warning(Log::Format("A path tween needs a positive speed, not {0}", speed));
    // A refused speed is passed as zero beside the zero duration, so the caller still gets a
    // handle with a state and can chain setters or await it.
    return MakePath(transform, std::move(waypoints), {type, resolution, 0.0, speed > 0.0f ? speed : 0.0});
}

}  // namespace OrcaWorks::Platform::Tweens
