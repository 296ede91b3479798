// A curve through control points in world space, measured and travelled by arc length.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/spline/PathType.h"

namespace OrcaWorks::Platform {

// A percent is a fraction of the spline's length: 0 is the first point, 1 the last one (the first one again when
// the spline is closed) and 0.5 the point halfway along the curve, however unevenly the points are spaced.
// Lengths are measured along `resolution` straight samples per segment, and every operation uses the same
// samples, so they agree exactly: Travel(p, CalculateLength(p, q)) is q and Project(Evaluate(p)) is p (up to
// float rounding). An open Catmull-Rom curve starts and ends along its first and last segments. Points repeated
// one after the other count once (a curve through a doubled point would loop there).
// Samples are rebuilt lazily after the points or settings change.
class Spline {
public:
    static constexpr int DEFAULT_RESOLUTION = 10;

    Spline() = default;
    explicit Spline(std::vector<Vector3> points, PathType type = PathType::CatmullRom, bool closed = false);

    std::size_t PointCount() const { return points.size(); }
    const std::vector<Vector3>& GetPoints() const { return points; }
    // Throws std::out_of_range for an index past the last point.
    Vector3 GetPoint(std::size_t index) const { return points.at(index); }
    void SetPoints(std::vector<Vector3> newPoints);
    // Throws std::out_of_range for an index past the last point.
    void SetPoint(std::size_t index, Vector3 point);
    void AddPoint(Vector3 point);

    PathType GetType() const { return type; }
    void SetType(PathType value);
    // A closed spline runs from the last point back to the first.
    bool IsClosed() const { return closed; }
    void SetClosed(bool value);
    int GetResolution() const { return resolution; }
    // Samples per segment used for lengths, travel and projection; at least 1.
    void SetResolution(int samplesPerSegment);

    // The point at `percent` (clamped to [0, 1]); the first point for a single point, zero without points.
    Vector3 Evaluate(float percent) const;
    // Unit direction of travel at `percent`; zero when the spline has no extent there.
    Vector3 EvaluateDirection(float percent) const;
    // Percent of the point of the spline nearest to `point`.
    float Project(Vector3 point) const;
    // For a point that moves forward along the spline: the percent of the first chord from `fromPercent` on (its
    // last percent) that the point lies on, so a walker costs the few samples it passed since. A point on no chord
    // ahead (moved off the spline, or back) gets Project's answer.
    float ProjectAhead(Vector3 point, float fromPercent) const;
    // Arc length from `fromPercent` to `toPercent`; negative when `toPercent` lies before `fromPercent`.
    float CalculateLength(float fromPercent = 0.0f, float toPercent = 1.0f) const;
    // The percent reached by moving `distance` along the spline from `fromPercent`; a negative distance moves
    // back towards the start. An open spline stops at its ends; a closed one wraps around.
    float Travel(float fromPercent, float distance) const;

private:
    struct Sample {
        double parameter;  // segment index plus the fraction of that segment
        double distance;   // arc length from the start
        Vector3 position;
    };

    struct ChordHit {
        float t;                // 0 at the chord's start, 1 at its end
        float distanceSquared;  // from the point to the chord
    };

    static ChordHit NearestOnChord(const Sample& a, const Sample& b, Vector3 point);
    // The percent of the point `t` along chord `chord` (refined on the curve itself when it bends).
    float PercentOnChord(std::size_t chord, float t, Vector3 point) const;
    // Over the curve's own points (repeats dropped); valid once Samples() has run.
    int SegmentCount() const;
    // Curve point `index`, wrapped when closed; an open spline gets mirrored points before and after its ends.
    Vector3 ControlPoint(int index) const;
    Vector3 PositionAtParameter(double parameter) const;
    Vector3 DerivativeAtParameter(double parameter) const;
    double ParameterAtDistance(double distance) const;
    double DistanceAtParameter(double parameter) const;
    double ClampPercent(double percent) const;
    const std::vector<Sample>& Samples() const;
    double TotalLength() const { return Samples().back().distance; }
    void Invalidate() { samplesStale = true; }

    std::vector<Vector3> points;
    PathType type = PathType::CatmullRom;
    bool closed = false;
    int resolution = DEFAULT_RESOLUTION;
    mutable std::vector<Vector3> curvePoints;  // `points` without consecutive repeats
    mutable std::vector<Sample> samples;
    mutable bool samplesStale = true;
};

}  // namespace OrcaWorks::Platform
