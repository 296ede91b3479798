// A picture made of vector shapes (no bitmap art): what a user-interface image draws when its sprite names one.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::Platform {

enum class VectorShapeKind {
    Rectangle,  // `bounds`, corners rounded by `cornerRadius`
    Ellipse,    // inscribed in `bounds`
    Polygon,    // `points`, closed, convex or not (even-odd fill)
    Stroke,     // `points` as an open polyline `strokeWidth` wide
};

// One filled layer of a picture. Coordinates are in the picture's unit square: (0, 0) lower left, (1, 1) upper
// right; the image stretches (or, preserving aspect, fits) that square over its rectangle. Lengths (corner radius,
// outline and stroke widths) are fractions of the unit square's side, so a picture stays sharp at any size.
struct VectorShape {
    VectorShapeKind kind = VectorShapeKind::Rectangle;
    Rect bounds{0.0f, 0.0f, 1.0f, 1.0f};
    float cornerRadius = 0.0f;
    std::vector<Vector2> points;
    float strokeWidth = 0.0f;
    Color fill = Color::White();  // multiplied by the image's colour
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;  // 0: no outline
};

// Layers are drawn in order, the first at the back.
struct VectorPicture {
    std::string name;
    std::vector<VectorShape> shapes;
};

// The pictures the running engine knows, by name (none after a reset). Content loads them at start; the painters
// look them up when an image's sprite is not empty. Registering a name again replaces the picture.
class VectorPictureLibrary {
public:
    static void Register(VectorPicture picture);
    // Null when no picture has that name (the image then draws as a plain rectangle in its colour).
    static const VectorPicture* Find(const std::string& name);
};

}  // namespace OrcaWorks::Platform
