// One key of an animation curve: a value at a time with the slopes arriving at and leaving it.
#pragma once

namespace OrcaWorks::Platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key; an infinite slope holds the value until the next key
};

}  // namespace OrcaWorks::Platform
