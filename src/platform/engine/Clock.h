// The engine's clocks. Game code reads only these, never the wall clock, so runs repeat exactly.
#pragma once

namespace OrcaWorks::Platform {

struct Clock {
    double time = 0.0;          // game time: advances by dt * timeScale
    double unscaledTime = 0.0;  // advances by dt whatever the scale
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;  // frames started so far; the first tick is frame 1
};

}  // namespace OrcaWorks::Platform
