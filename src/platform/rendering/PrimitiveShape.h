// The shapes a mesh renderer can draw.
#pragma once

namespace OrcaWorks::Platform {

enum class PrimitiveShape {
    Cube,      // unit cube around the origin
    Sphere,    // diameter 1
    Capsule,   // diameter 1, height 2, along y
    Cylinder,  // diameter 1, height 2, along y
    Quad,      // unit square in the xy plane, facing -z
    Plane,     // 10 x 10 in the xz plane, facing +y
    Custom,    // a model the front end knows by name
};

}  // namespace OrcaWorks::Platform
