/*
 * Measures a curve by arc length through a table of samples, each tying a parameter (segment index
 * plus fraction) to a distance and a position. Queries by percent go to a distance, through the
 * table to a parameter, and then to the curve itself; projection runs the other way, from a point
 * to a chord, a parameter, a distance and a percent. Changes to points or settings just mark the
 * table stale, and the next query rebuilds it.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace OrcaWorks::Platform {

namespace {
// Iterations of the golden-section refinement of a projection: shrinks the search span below 1e-8 of a sample.
constexpr int PROJECTION_REFINE_STEPS = 40;
// Points closer than this are one point.
constexpr float SAME_POINT_DISTANCE = 1e-6f;
// A point this close to a chord lies on it: float rounding keeps a point laid on a straight spline this near.
constexpr float ON_CURVE_DISTANCE = 1e-5f;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 shape the bend. The tangent at p1 is (p2 - p0) / 2,
// and the next segment uses the same rule, so the pieces join smoothly.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The change per unit of t, not per unit of length, so callers normalize it to get a direction.
Vector3 CatmullRomDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}
}  // namespace

Spline::Spline(std::vector<Vector3> newPoints, PathType pathType, bool isClosed)
    : points(std::move(newPoints)), type(pathType), closed(isClosed) {}

void Spline::SetPoints(std::vector<Vector3> newPoints) {
    points = std::move(newPoints);
    Invalidate();
}

void Spline::SetPoint(std::size_t index, Vector3 point) {
    // A bad index throws before anything changes, so the samples stay valid.
    points.at(index) = point;
    Invalidate();
}

void Spline::AddPoint(Vector3 point) {
    points.push_back(point);
    Invalidate();
}

void Spline::SetType(PathType value) {
    type = value;
    Invalidate();
}

void Spline::SetClosed(bool value) {
    closed = value;
    Invalidate();
}

void Spline::SetResolution(int samplesPerSegment) {
    resolution = std::max(1, samplesPerSegment);
    Invalidate();
}

int Spline::SegmentCount() const {
    const int count = static_cast<int>(curvePoints.size());
    if (count < 2) return 0;
    // The extra segment of a closed spline joins the last point to the first. Two points closed
    // give two segments, there and back.
    return closed ? count : count - 1;
}

Vector3 Spline::ControlPoint(int index) const {
    const std::vector<Vector3>& p = curvePoints;
    const int count = static_cast<int>(p.size());
    // The second modulo handles negative indexes: with 4 points, -1 % 4 is -1, adding 4 gives 3,
    // the last point.
    if (closed) return p[static_cast<std::size_t>(((index % count) + count) % count)];
    // Mirroring the second point about the first makes the end tangent p[1] - p[0]: for points at
    // 0 and 2 the extra point is at -2, and (2 - -2) / 2 = 2.
    if (index < 0) return p[0] * 2.0f - p[1];
    if (index >= count) return p[count - 1] * 2.0f - p[count - 2];
    return p[static_cast<std::size_t>(index)];
}

Vector3 Spline::PositionAtParameter(double parameter) const {
    const int segments = SegmentCount();
    if (segments == 0) return curvePoints.empty() ? Vector3::Zero() : curvePoints[0];
    int segment = static_cast<int>(std::floor(parameter));
    double t = parameter - segment;
    // The end of the curve lands here: with 3 segments, parameter 3.0 becomes segment 2 with t =
    // 1. ControlPoint(3) is then the last point, or the first again when closed.
    if (segment >= segments) {
        segment = segments - 1;
        t = 1.0;
    } else if (segment < 0) {
        segment = 0;
        t = 0.0;
    }
    // Control points are returned as they are, so a path ends exactly on its last point.
    if (t <= 0.0) return ControlPoint(segment);
    if (t >= 1.0) return ControlPoint(segment + 1);
    const Vector3 from = ControlPoint(segment);
    const Vector3 to = ControlPoint(segment + 1);
    if (type == PathType::Linear) return Vector3::LerpUnclamped(from, to, static_cast<float>(t));
    return CatmullRom(ControlPoint(segment - 1), from, to, ControlPoint(segment + 2), static_cast<float>(t));
}

Vector3 Spline::DerivativeAtParameter(double parameter) const {
    const int segments = SegmentCount();
    if (segments == 0) return Vector3::Zero();
    // At the very end this picks the last segment with t = 1, so the direction there is the one
    // the curve arrives with.
    const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, segments - 1);
    const float t = static_cast<float>(std::clamp(parameter - segment, 0.0, 1.0));
    const Vector3 from = ControlPoint(segment);
    const Vector3 to = ControlPoint(segment + 1);
    if (type == PathType::Linear) return to - from;
    const Vector3 derivative = CatmullRomDerivative(ControlPoint(segment - 1), from, to, ControlPoint(segment + 2), t);
    // A curve through repeated points stalls there; its chord still tells the way.
    return derivative.SqrMagnitude() > 1e-12f ? derivative : to - from;
}

// Fills curvePoints before anything else, because SegmentCount and PositionAtParameter read it.
// Neither of them may call Samples(): the stale flag is still set during the rebuild, so that
// would recurse without end.
const std::vector<Spline::Sample>& Spline::Samples() const {
    if (!samplesStale) return samples;
    curvePoints.clear();
    for (const Vector3& point : points)
        if (curvePoints.empty() || Vector3::Distance(curvePoints.back(), point) > SAME_POINT_DISTANCE)
            curvePoints.push_back(point);
    // A closing point that repeats the first would add a closing segment of no length.
    if (closed && curvePoints.size() > 1 &&
        Vector3::Distance(curvePoints.front(), curvePoints.back()) <= SAME_POINT_DISTANCE)
        curvePoints.pop_back();
    samples.clear();
    const int steps = SegmentCount() * resolution;
    samples.reserve(static_cast<std::size_t>(steps) + 1);
    double distance = 0.0;
    // With fewer than two curve points steps is 0 and one sample is still stored, so TotalLength()
    // can read back() even on an empty spline.
    for (int i = 0; i <= steps; ++i) {
        // i / resolution is exact at segment ends, so the last sample is the last point itself.
        const double parameter = static_cast<double>(i) / resolution;
        const Vector3 position = PositionAtParameter(parameter);
        if (i > 0) distance += Vector3::Distance(samples.back().position, position);
        samples.push_back(Sample{parameter, distance, position});
    }
    samplesStale = false;
    return samples;
}

double Spline::ParameterAtDistance(double distance) const {
    const std::vector<Sample>& s = Samples();
    // Finds the first sample beyond the distance and interpolates from the one before. With
    // samples at distances 2 and 4 and parameters 0.1 and 0.2, distance 3 gives 0.15.
    const auto after = std::upper_bound(s.begin(), s.end(), distance,
                                        [](double d, const Sample& sample) { return d < sample.distance; });
    if (after == s.end()) return s.back().parameter;
    if (after == s.begin()) return s.front().parameter;
    const Sample& a = *(after - 1);
    const Sample& b = *after;  // b.distance > distance >= a.distance, so the span is never zero
    return a.parameter + (distance - a.distance) / (b.distance - a.distance) * (b.parameter - a.parameter);
}

double Spline::DistanceAtParameter(double parameter) const {
    const std::vector<Sample>& s = Samples();
    if (s.size() < 2) return 0.0;
    // Samples are evenly spaced in parameter, so no search is needed: at resolution 10, parameter
    // 1.25 scales to 12.5, halfway between samples 12 and 13. At the end the index is held at the
    // last chord and the fraction becomes 1.
    const double scaled = std::clamp(parameter * resolution, 0.0, static_cast<double>(s.size() - 1));
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), s.size() - 2);
    const double fraction = scaled - static_cast<double>(index);
    return s[index].distance + fraction * (s[index + 1].distance - s[index].distance);
}

double Spline::ClampPercent(double percent) const {
    // Exactly 1 is kept and not wrapped to 0; otherwise the full length of a closed spline, from 0
    // to 1, would come out as 0. Outside the range, 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (closed && percent >= 0.0 && percent <= 1.0) return percent;
    if (closed) return percent - std::floor(percent);
    return std::clamp(percent, 0.0, 1.0);
}

Vector3 Spline::Evaluate(float percent) const {
    // The argument is worked out before the outer call, so curvePoints is fresh when
    // PositionAtParameter reads it.
    return PositionAtParameter(ParameterAtDistance(ClampPercent(percent) * TotalLength()));
}

Vector3 Spline::EvaluateDirection(float percent) const {
    return DerivativeAtParameter(ParameterAtDistance(ClampPercent(percent) * TotalLength())).Normalized();
}

Spline::ChordHit Spline::NearestOnChord(const Sample& a, const Sample& b, Vector3 point) {
    const Vector3 chord = b.position - a.position;
    const float lengthSquared = chord.SqrMagnitude();
    const float t =
        lengthSquared > 0.0f ? std::clamp(Vector3::Dot(point - a.position, chord) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return {t, (a.position + chord * t - point).SqrMagnitude()};
}

float Spline::Project(Vector3 point) const {
    const std::vector<Sample>& s = Samples();
    if (s.size() < 2 || TotalLength() <= 0.0) return 0.0f;

    // Nearest sample chord first; on a straight segment that is exact.
    std::size_t best = 0;
    ChordHit bestHit{0.0f, std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const ChordHit hit = NearestOnChord(s[i], s[i + 1], point);
        // On a tie the earlier chord wins, so the shared start and end of a closed spline projects
        // to the start.
        if (hit.distanceSquared < bestHit.distanceSquared) {
            bestHit = hit;
            best = i;
        }
    }
    return PercentOnChord(best, bestHit.t, point);
}

float Spline::ProjectAhead(Vector3 point, float fromPercent) const {
    const std::vector<Sample>& s = Samples();
    if (s.size() < 2 || TotalLength() <= 0.0) return 0.0f;
    const double from = ClampPercent(fromPercent) * TotalLength();
    const auto after =
        std::upper_bound(s.begin(), s.end(), from, [](double d, const Sample& sample) { return d < sample.distance; });
    // The chord holding `fromPercent`, or the one before it when that percent falls on a sample.
    const std::size_t first = after == s.begin() ? 0 : static_cast<std::size_t>(after - s.begin()) - 1;
    // Starting one chord back also covers percent 1, where `first` is the last sample and begins
    // no chord. The search stops at the last chord without wrapping; a closed spline's walker past
    // the seam is found by Project.
    for (std::size_t i = first == 0 ? 0 : first - 1; i + 1 < s.size(); ++i) {
        const ChordHit hit = NearestOnChord(s[i], s[i + 1], point);
        // Takes the first chord that is near enough, not the nearest, so where the spline crosses
        // itself a walker stays on the stretch ahead of it.
        if (hit.distanceSquared <= ON_CURVE_DISTANCE * ON_CURVE_DISTANCE) return PercentOnChord(i, hit.t, point);
    }
    return Project(point);
}

float Spline::PercentOnChord(std::size_t chord, float t, Vector3 point) const {
    const std::vector<Sample>& s = Samples();
    double parameter = s[chord].parameter + t * (s[chord + 1].parameter - s[chord].parameter);

    // A curve bulges away from its chords: refine on the curve itself around the chosen chord.
    if (type == PathType::CatmullRom) {
        const auto distanceTo = [&](double u) { return (PositionAtParameter(u) - point).SqrMagnitude(); };
        // Golden-section search: each step keeps about 0.618 of the span and reuses one measured
        // point. On a span from 0 to 1, c is 0.382 and d is 0.618; when hi moves to 0.618, the new
        // d is 0.382, the old c.
        const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
        // The span takes in the neighbouring chords, since the nearest curve point may lie just
        // past an end of the chosen chord.
        double lo = s[chord == 0 ? 0 : chord - 1].parameter;
        double hi = s[std::min(chord + 2, s.size() - 1)].parameter;
        double c = hi - ratio * (hi - lo);
        double d = lo + ratio * (hi - lo);
        float fc = distanceTo(c);
        float fd = distanceTo(d);
        for (int i = 0; i < PROJECTION_REFINE_STEPS; ++i) {
            if (fc < fd) {
                hi = d;
                d = c;
                fd = fc;
                c = hi - ratio * (hi - lo);
                fc = distanceTo(c);
            } else {
                lo = c;
                c = d;
                fc = fd;
                d = lo + ratio * (hi - lo);
                fd = distanceTo(d);
            }
        }
        const double refined = (lo + hi) / 2.0;
        // The search assumes a single minimum in the span, so its result is taken only if it is at
        // least as near as the chord's own estimate.
        if (distanceTo(refined) <= distanceTo(parameter)) parameter = refined;
    }
    return static_cast<float>(std::clamp(DistanceAtParameter(parameter) / TotalLength(), 0.0, 1.0));
}

float Spline::CalculateLength(float fromPercent, float toPercent) const {
    // Each percent is brought into range before subtracting, so on a closed spline 0.75 to 0.25
    // gives minus half the length, not the way across the seam.
    return static_cast<float>((ClampPercent(toPercent) - ClampPercent(fromPercent)) * TotalLength());
}

float Spline::Travel(float fromPercent, float distance) const {
    const double total = TotalLength();
    if (total <= 0.0) return static_cast<float>(ClampPercent(fromPercent));
    // With length 40, moving 8 from 0.9 reaches 1.1, which becomes 0.1 on a closed spline and 1 on
    // an open one. The inner clamp makes a start out of range count from a valid place first.
    return static_cast<float>(ClampPercent(ClampPercent(fromPercent) + distance / total));
}

}  // namespace OrcaWorks::Platform
