/*
 * Creates shake and punch tweens by working out the whole list of offsets when the tween is made,
 * then giving it to an OffsetTweenState that travels from rest through each offset and back.
 * ShakeTrack takes its directions from the shared random generator, while PunchTrack is fully
 * determined by its arguments. MakeOffsetTween chooses which local property of the transform is
 * read at the start and written each frame.
 */
#include "platform/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Transform.h"
#include "platform/random/Random.h"
#include "platform/tween/OffsetTweenState.h"
#include "platform/tween/TransformBinding.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::Platform::Tweens {

namespace {
enum class Channel { Position, Rotation, Scale };

int SwingCount(int vibrato, float duration) {
    // Vibrato is swings per second: 10 over 0.5 seconds gives 5. The minimum of 1 keeps the tracks
    // from being empty and their divisions by count valid.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

// Uniform on the unit sphere, from two draws and no rejection, so the number of draws is fixed.
Vector3 RandomDirection(Random& random) {
    // Equal slices of z cover equal areas of a sphere, so a uniform z and angle give a uniform
    // direction. For z = 0.6 the radius is 0.8.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * Mathf::PI);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// Directions are kept to the axes that have strength, so a shake along one axis always swings fully.
Vector3 OnShakenAxes(Vector3 direction, Vector3 strength, Vector3 fallback) {
    // A mask of ones and zeros. Strength (0, 2, 0) turns direction (0.6, 0.8, 0) into (0, 0.8, 0),
    // normalized to (0, 1, 0).
    const Vector3 axes(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                       strength.z != 0.0f ? 1.0f : 0.0f);
    const Vector3 kept = Vector3::Scale(direction, axes).Normalized();
    // A direction with no part along the shaken axes leaves nothing to normalize, so the fallback
    // is used.
    return kept.SqrMagnitude() > 0.0f ? kept : fallback;
}

std::vector<Vector3> ShakeTrack(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Creating a shake advances the shared generator by 2 draws for the first swing and 3 for each
    // later one, e.g. 14 for 5 swings. Changing the order or number of draws changes what other
    // users of it get next.
    Random& random = Random::Shared();
    const int count = SwingCount(vibrato, duration);
    std::vector<Vector3> track;
    track.reserve(static_cast<std::size_t>(count));
    Vector3 direction = OnShakenAxes(RandomDirection(random), strength, strength.Normalized());
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            const float stray = random.Range(-randomness, randomness);
            // Each swing reverses the last one and strays from it by at most randomness either
            // way; 0 gives a plain back and forth. The reversed direction already lies on the
            // shaken axes, so it is a valid fallback.
            direction =
                OnShakenAxes(Quaternion::AngleAxis(stray, RandomDirection(random)) * -direction, strength, -direction);
        }
        // Four fading swings get 1, 0.75, 0.5 and 0.25. The last is not 0, because the return to
        // rest is a step added by OffsetTweenState.
        const float amplitude = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        // The direction has unit length, so no axis moves further than its own strength.
        track.push_back(Vector3::Scale(direction, strength) * amplitude);
    }
    return track;
}

std::vector<Vector3> PunchTrack(float duration, Vector3 punch, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    // Odd swings go against the punch; elasticity 0 makes them stop at rest instead of passing it.
    const float backSwing = -std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> track;
    track.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float decay = static_cast<float>(count - i) / static_cast<float>(count);
        // Four swings with elasticity 0.5 scale the punch by 1, -0.375, 0.5 and -0.125.
        track.push_back(punch * (decay * (i % 2 == 0 ? 1.0f : backSwing)));
    }
    return track;
}

Tween MakeOffsetTween(Transform& transform, Channel channel, std::vector<Vector3> track, float duration) {
    // The lambdas hold a plain pointer that does not keep the transform alive, so they must not
    // run after it is destroyed.
    Transform* t = &transform;
    std::shared_ptr<TweenState> state;
    TweenManager& manager = TweenManager::Current();
    // Combine is a function pointer, so this lambda must stay without captures to convert to it.
    const auto add = [](Vector3 rest, Vector3 offset) { return rest + offset; };
    switch (channel) {
        case Channel::Position:
            state = manager.Create<OffsetTweenState<Vector3>>([t] { return t->LocalPosition(); },
                                                              [t](Vector3 v) { t->SetLocalPosition(v); }, add,
                                                              std::move(track), duration, Ease::Linear);
            break;
        case Channel::Scale:
            state = manager.Create<OffsetTweenState<Vector3>>([t] { return t->LocalScale(); },
                                                              [t](Vector3 v) { t->SetLocalScale(v); }, add,
                                                              std::move(track), duration, Ease::Linear);
            break;
        case Channel::Rotation:
            // The track holds Euler angles in degrees. They are interpolated as vectors and only
            // then made into a rotation, multiplied on the right of rest; the order matters
            // because quaternion products do not commute.
            state = manager.Create<OffsetTweenState<Quaternion>>(
                [t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                [](Quaternion rest, Vector3 degrees) { return rest * Quaternion::Euler(degrees); }, std::move(track),
                duration, Ease::Linear);
            break;
    }
    // Every channel is bound to the transform before the handle reaches the caller.
    BindToTransform(*state, transform);
    return Tween(std::move(state));
}
}  // namespace

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return MakeOffsetTween(transform, Channel::Position, ShakeTrack(duration, strength, vibrato, randomness, fadeOut),
                           duration);
}

// Strength is the largest turn in degrees about each axis.
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return MakeOffsetTween(transform, Channel::Rotation, ShakeTrack(duration, strength, vibrato, randomness, fadeOut),
                           duration);
}

// Offsets are added to the scale, not multiplied: strength 0.2 on a scale of 1 stays within 0.8 to
// 1.2.
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeOffsetTween(transform, Channel::Scale, ShakeTrack(duration, strength, vibrato, randomness, fadeOut),
                           duration);
}

// The first offset is the full punch, reached after one of count + 1 equal steps: with 4 swings,
// at a fifth of the duration.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeOffsetTween(transform, Channel::Position, PunchTrack(duration, punch, vibrato, elasticity), duration);
}

Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeOffsetTween(transform, Channel::Rotation, PunchTrack(duration, punch, vibrato, elasticity), duration);
}

// The punch is added to the resting scale, so 0.5 on a scale of 1 peaks at 1.5.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeOffsetTween(transform, Channel::Scale, PunchTrack(duration, punch, vibrato, elasticity), duration);
}

}  // namespace OrcaWorks::Platform::Tweens
