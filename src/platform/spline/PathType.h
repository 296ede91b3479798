// How a spline or a path tween joins its points.
#pragma once

namespace OrcaWorks::Platform {

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

}  // namespace OrcaWorks::Platform
