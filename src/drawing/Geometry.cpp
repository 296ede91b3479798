/*
 * Builds, tests, resizes and clips polygons held as plain point lists, with no state kept between
 * calls. Nearly all of it rests on the sign of Cross and on counter-clockwise order: ConvexHull
 * produces that order, IsConvex checks it, and Grow and ClipToConvex need it to tell outside from
 * inside. A contour is closed implicitly, its last point joining the first, so the first point is
 * not stored twice.
 */
#include "drawing/Geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace OrcaWorks::Drawing::Geometry {

namespace {
// A zero vector stays zero instead of dividing by zero; StrokePieces relies on this to spot
// segments without length.
Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? v / length : Vector2{};
}
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

// Positive when b lies left of the line o -> a, negative when right, zero when on it: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Sorts the points by x, then y, and builds the lower chain left to right and the upper chain back
// again, dropping the last point while it does not make a left turn.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Sorting has put equal points side by side, which std::unique needs.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vector2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Vector2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The loop starts at the second to last point, as the last already ends the lower chain. The
    // bound `lower` keeps that end point from being popped. Points all on one line leave just the
    // two end points.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);  // the last point repeats the first
    return hull;
}

bool IsConvex(const std::vector<Vector2>& contour) {
    const std::size_t n = contour.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(contour[i], contour[(i + 1) % n], contour[(i + 2) % n]) < -1e-6f) return false;
    // Points all on one line pass each corner test with a cross product of 0; their zero area
    // rejects them here.
    return SignedArea2(contour) > 0.0f;
}

// Sums the cross products of neighbouring points; a unit square taken counter-clockwise gives 2.
float SignedArea2(const std::vector<Vector2>& contour) {
    float area = 0.0f;
    for (std::size_t i = 0, n = contour.size(); i < n; ++i) {
        const Vector2 a = contour[i];
        const Vector2 b = contour[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<Vector2> Grow(const std::vector<Vector2>& hull, float amount) {
    const std::size_t n = hull.size();
    if (n < 3 || amount == 0.0f) return hull;
    std::vector<Vector2> grown;
    grown.reserve(n);
    // Each corner moves along the bisector of its two edge normals so that every edge moves by `amount`.
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 prev = hull[(i + n - 1) % n];
        const Vector2 p = hull[i];
        const Vector2 next = hull[(i + 1) % n];
        const Vector2 e0 = Normalized(p - prev);
        const Vector2 e1 = Normalized(next - p);
        // Turning an edge direction clockwise gives its outward normal only on a counter-clockwise
        // hull: a bottom edge (1, 0) gets (0, -1).
        const Vector2 n0{e0.y, -e0.x};
        const Vector2 n1{e1.y, -e1.x};
        Vector2 bisector = n0 + n1;
        const float length = bisector.Magnitude();
        // Opposite normals cancel out and leave no bisector to normalise, so the corner follows
        // the first edge's normal.
        if (length < 1e-4f) {
            grown.push_back(p + n0 * amount);
            continue;
        }
        bisector = bisector / length;
        // Dividing by the cosine makes the edges, not the corner, move by `amount`: at a square
        // corner with amount 2 the cosine is 0.707, so the corner moves 2.83, which is 2 along
        // each axis.
        const float cosHalf = std::max(Dot(bisector, n0), 0.25f);  // a sharp tip grows at most 4x
        grown.push_back(p + bisector * (amount / cosHalf));
    }
    return grown;
}

// The centre is the mean of the corners, so corners packed closely together pull it towards them.
// A factor of 1 keeps the shape and 0 collapses it to the centre.
std::vector<Vector2> Shrink(std::vector<Vector2> hull, float factor) {
    if (hull.empty()) return hull;
    Vector2 centre;
    for (const Vector2 p : hull) centre += p;
    centre = centre / static_cast<float>(hull.size());
    for (Vector2& p : hull) p = centre + (p - centre) * factor;
    return hull;
}

std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii, int segments) {
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Platform::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> RectPoints(Rect rect) {
    return {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
}

std::vector<Vector2> RoundedRect(Rect rect, float radius, int segmentsPerCorner) {
    // A radius above half the shorter side would make the arcs overlap: a 100 x 20 rectangle asked
    // for 30 gets 10, which makes both short ends half circles.
    radius = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
    if (radius <= 0.0f) return RectPoints(rect);
    const Vector2 centres[4] = {{rect.XMax() - radius, rect.y + radius},
                                {rect.XMax() - radius, rect.YMax() - radius},
                                {rect.x + radius, rect.YMax() - radius},
                                {rect.x + radius, rect.y + radius}};
    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            // Corner 0 is the bottom right and sweeps from -90 to 0 degrees; each further corner
            // starts 90 degrees on. `segmentsPerCorner` is a divisor and must be at least 1.
            const float angle =
                Platform::Mathf::PI * 0.5f *
                (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / static_cast<float>(segmentsPerCorner));
            points.push_back(centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    // When the radius was limited, one arc can end where the next begins, so repeated neighbours
    // are dropped.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

std::vector<std::vector<Vector2>> StrokePieces(const std::vector<Vector2>& points, float width, bool closed) {
    std::vector<std::vector<Vector2>> pieces;
    const float half = width * 0.5f;
    if (points.size() < 2 || half <= 0.0f) return pieces;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 along = Normalized(b - a);
        if (along == Vector2{}) continue;
        const Vector2 side{-along.y * half, along.x * half};
        // Right side first, then back along the left, which makes the quad counter-clockwise.
        pieces.push_back({a - side, b - side, b + side, a + side});
    }
    // Discs fill the gaps on the outer side of every bend.
    const int segmentsOfDisc = std::clamp(static_cast<int>(half * 2.0f), 8, 24);
    // An open line gets no disc at its two ends, which stay cut square; a closed one has a joint
    // at every point.
    for (std::size_t i = closed ? 0 : 1; i < (closed ? points.size() : points.size() - 1); ++i)
        pieces.push_back(Ellipse(points[i], {half, half}, segmentsOfDisc));
    return pieces;
}

std::vector<Vector2> ClipToHalfPlane(const std::vector<Vector2>& contour, Vector2 a, Vector2 b) {
    std::vector<Vector2> out;
    const std::size_t n = contour.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = contour[i];
        const Vector2 q = contour[(i + 1) % n];
        const float dp = Cross(a, b, p);
        const float dq = Cross(a, b, q);
        if (dp >= 0.0f) out.push_back(p);
        // The edge crosses the line, so dp and dq differ and the divisor is not zero. With dp = 3
        // and dq = -1 the crossing lies 0.75 of the way from p to q.
        if ((dp >= 0.0f) != (dq >= 0.0f)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
}

// Cuts the contour by one region edge after another and stops once fewer than 3 points remain, so
// callers must expect a result too small to fill.
std::vector<Vector2> ClipToConvex(std::vector<Vector2> contour, const std::vector<Vector2>& region) {
    for (std::size_t i = 0; i < region.size() && contour.size() >= 3; ++i)
        contour = ClipToHalfPlane(contour, region[i], region[(i + 1) % region.size()]);
    return contour;
}

}  // namespace OrcaWorks::Drawing::Geometry
