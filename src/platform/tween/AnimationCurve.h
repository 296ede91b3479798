// A key-framed curve evaluated by cubic Hermite interpolation: custom eases, roll-off and response curves.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/tween/Keyframe.h"

namespace OrcaWorks::Platform {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    // Keys are sorted by time; of keys sharing a time only the last one is kept.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped curve between the two keys, flat at both.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Inserts a key in time order; a key at the time of an existing one replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& GetKeys() const { return keys; }
    std::size_t KeyCount() const { return keys.size(); }

    // The value at `time`: 0 without keys, held at the first and last key's value outside their range, and
    // exactly a key's value at its time.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace OrcaWorks::Platform
