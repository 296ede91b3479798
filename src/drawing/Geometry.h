// Polygon helpers shared by the scene walk and the painters, all in 2D.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::Drawing::Geometry {

using Platform::Rect;
using Platform::Vector2;

float Cross(Vector2 o, Vector2 a, Vector2 b);
// Counter-clockwise, without collinear points; fewer than 3 points when the points enclose no area.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);
// Counter-clockwise and without a reflex corner.
bool IsConvex(const std::vector<Vector2>& contour);
// Twice the signed area: positive for a counter-clockwise contour.
float SignedArea2(const std::vector<Vector2>& contour);
// The hull pushed out by `amount` in every direction (negative moves it in, towards the centroid).
std::vector<Vector2> Grow(const std::vector<Vector2>& hull, float amount);
// Scaled about the centroid.
std::vector<Vector2> Shrink(std::vector<Vector2> hull, float factor);

// Counter-clockwise outlines; `segments` points on a full turn.
std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii, int segments);
std::vector<Vector2> RoundedRect(Rect rect, float radius, int segmentsPerCorner);
std::vector<Vector2> RectPoints(Rect rect);
// The convex pieces of an open polyline `width` wide: a quad per segment and a disc per joint.
std::vector<std::vector<Vector2>> StrokePieces(const std::vector<Vector2>& points, float width, bool closed);

// Keeps the part of a contour on the inner side of the line through `a` and `b` (left of a -> b).
std::vector<Vector2> ClipToHalfPlane(const std::vector<Vector2>& contour, Vector2 a, Vector2 b);
// The parts of a contour inside a convex counter-clockwise region.
std::vector<Vector2> ClipToConvex(std::vector<Vector2> contour, const std::vector<Vector2>& region);

}  // namespace OrcaWorks::Drawing::Geometry
