/*
 * Pins down how the spline measures itself: percents are fractions of arc length, projection turns
 * a point into a percent, and travel moves a percent by a distance. The polylines have
 * whole-number leg lengths, so their expected values can be worked out by hand. Curves are checked
 * by round trips instead, feeding the result of one query into another and comparing positions.
 */
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

#include "support/VectorExpect.h"

#include <cmath>
#include <string>
#include <vector>

namespace OrcaWorks::Platform {
namespace {

using Testing::ExpectNear;

// An L of lengths 3 and 4: 7 in all.
Spline Elbow() { return Spline({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, PathType::Linear); }

TEST(SplineTest, PercentIsAFractionOfArcLengthOnAPolyline) {
    const Spline spline = Elbow();
    EXPECT_NEAR(7.0f, spline.CalculateLength(), 1e-5f);
    EXPECT_NEAR(3.5f, spline.CalculateLength(0.5f, 1.0f), 1e-5f);
    // A range given backwards has a negative length. The round trip test relies on this sign to
    // make Travel go back.
    EXPECT_NEAR(-3.5f, spline.CalculateLength(1.0f, 0.5f), 1e-5f);
    ExpectNear({3, 0, 0}, spline.Evaluate(3.0f / 7.0f));
    // Half of 7 is 3.5: the whole first leg of 3, then 0.5 up the second.
    ExpectNear({3, 0, 0.5f}, spline.Evaluate(0.5f));
    ExpectNear({1.5f, 0, 0}, spline.Evaluate(1.5f / 7.0f));
    // 0.2 of 7 is 1.4, on the first leg, and 0.8 of 7 is 5.6, on the second. Each direction is the
    // unit vector of its own leg, with no blending towards the corner.
    ExpectNear({1, 0, 0}, spline.EvaluateDirection(0.2f));
    ExpectNear({0, 0, 1}, spline.EvaluateDirection(0.8f));
    // Out-of-range percents clamp to the ends, which are the points themselves.
    EXPECT_EQ(Vector3(0, 0, 0), spline.Evaluate(-0.5f));
    EXPECT_EQ(Vector3(3, 0, 4), spline.Evaluate(1.0f));
    EXPECT_EQ(Vector3(3, 0, 4), spline.Evaluate(2.0f));
}

TEST(SplineTest, ChangingPointsRemeasuresTheSpline) {
    Spline spline = Elbow();
    ASSERT_NEAR(7.0f, spline.CalculateLength(), 1e-5f);
    // The second leg grows from 4 to 9, giving 3 + 9 = 12. The added point is 3 further on, giving
    // 15, and closing adds the 9 back to the origin, giving 24. A length kept from before any of
    // these changes would fail the next check.
    spline.SetPoint(2, {3, 0, 9});
    EXPECT_NEAR(12.0f, spline.CalculateLength(), 1e-5f);
    spline.AddPoint({0, 0, 9});
    EXPECT_NEAR(15.0f, spline.CalculateLength(), 1e-5f);
    spline.SetClosed(true);
    EXPECT_NEAR(24.0f, spline.CalculateLength(), 1e-5f);
    spline.SetPoints({{0, 0, 0}, {0, 2, 0}});
    EXPECT_NEAR(4.0f, spline.CalculateLength(), 1e-5f);  // still closed: there and back
    EXPECT_THROW(spline.SetPoint(5, {}), std::out_of_range);
}

TEST(SplineTest, ProjectFindsTheNearestPoint) {
    const Spline spline = Elbow();
    // 2 from the first leg, 1.5 from the second: the second wins.
    EXPECT_NEAR(5.0f / 7.0f, spline.Project({1.5f, 0, 2}), 1e-5f);
    // The foot of the perpendicular is (1.5, 0, 0), which is 1.5 along the first leg.
    EXPECT_NEAR(1.5f / 7.0f, spline.Project({1.5f, 0, -1}), 1e-5f);
    // For points beyond either end the nearest point is the end itself, so the percent stays
    // within 0 and 1.
    EXPECT_NEAR(0.0f, spline.Project({-5, 3, -5}), 1e-5f);
    EXPECT_NEAR(1.0f, spline.Project({3, 0, 10}), 1e-5f);
}

// A walker passes (2, 0, 0) twice: along the first leg, and again on the last one, which crosses it.
TEST(SplineTest, ProjectAheadFollowsAWalkerPastWhereItsPathCrossesItself) {
    // The legs are 4, 2, 2 and 4 long. The crossing is therefore 2 along the first leg, and again
    // at 4 + 2 + 2 + 2 = 10.
    const Spline spline({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, -2}}, PathType::Linear);
    ASSERT_NEAR(12.0f, spline.CalculateLength(), 1e-5f);
    const Vector3 crossing{2, 0, 0};
    EXPECT_NEAR(2.0f / 12.0f, spline.ProjectAhead(crossing, 0.0f), 1e-5f);
    // A walker at 9 is on the last leg, one unit short of the crossing, so the pass at 10 is the
    // one ahead.
    EXPECT_NEAR(10.0f / 12.0f, spline.ProjectAhead(crossing, 9.0f / 12.0f), 1e-5f) << "not the earlier pass";
    EXPECT_NEAR(2.0f / 12.0f, spline.Project(crossing), 1e-5f) << "the whole spline finds the first pass";
    // Off the spline, or behind the walker: the nearest point of the whole spline.
    EXPECT_NEAR(spline.Project({5, 0, 1}), spline.ProjectAhead({5, 0, 1}, 0.9f), 1e-6f);
    // The point lies at distance 1 and the walker is at 6. No later leg touches the point, so the
    // search falls back to the whole spline.
    EXPECT_NEAR(1.0f / 12.0f, spline.ProjectAhead({1, 0, 0}, 0.5f), 1e-5f);
    // Step by step along it, the walker's percent is where it stands, whatever it passed on the way.
    float percent = 0.0f;
    for (int step = 0; step <= 120; ++step) {
        const float expected = static_cast<float>(step) / 120.0f;
        // Each result is the starting percent of the next call, so an error would carry on into
        // later steps. A step is 0.1 long: step 20 and step 100 both stand on the crossing and
        // must give different percents.
        percent = spline.ProjectAhead(spline.Evaluate(expected), percent);
        ASSERT_NEAR(expected, percent, 1e-5f) << "step " << step;
    }
}

TEST(SplineTest, CatmullRomPassesThroughEveryControlPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 1}, {4, 1, 0}, {5, 0, 3}, {3, 0, 5}};
    const Spline spline(points, PathType::CatmullRom);
    // The two ends are compared exactly. The percents of the inner control points are not known
    // beforehand, so the loop finds them by projection.
    EXPECT_EQ(points.front(), spline.Evaluate(0.0f));
    EXPECT_EQ(points.back(), spline.Evaluate(1.0f));
    for (const Vector3& point : points) {
        SCOPED_TRACE(point.x);
        ExpectNear(point, spline.Evaluate(spline.Project(point)));
    }
    // A curve is longer than the chords between its points.
    float chords = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) chords += Vector3::Distance(points[i - 1], points[i]);
    EXPECT_GT(spline.CalculateLength(), chords);
}

struct RoundTripCase {
    std::string name;
    Spline spline;
};

// Two round trips are checked: percent to point and back, and percent to length and back.
// Positions are compared for every spline, percents only where a position has a single percent.
TEST(SplineTest, ProjectionAndTravelRoundTrip) {
    const std::vector<Vector3> wavy{{0, 0, 0}, {2, 0, 1}, {4, 1, 0}, {5, 0, 3}, {3, 0, 5}};
    const RoundTripCase cases[] = {
        {"polyline", Spline(wavy, PathType::Linear)},
        {"open curve", Spline(wavy, PathType::CatmullRom)},
        {"closed curve", Spline(wavy, PathType::CatmullRom, true)},
        {"fine open curve",
         [&] {
             Spline s(wavy, PathType::CatmullRom);
             s.SetResolution(50);
             return s;
         }()},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Spline& spline = c.spline;
        for (int i = 0; i <= 20; ++i) {
            const float p = static_cast<float>(i) / 20.0f;
            SCOPED_TRACE(p);
            const Vector3 point = spline.Evaluate(p);
            const float projected = spline.Project(point);
            ExpectNear(point, spline.Evaluate(projected));
            // The closed curve's end is its start.
            if (!spline.IsClosed() || i < 20) {
                EXPECT_NEAR(p, projected, 1e-4f);
            }
            // The targets 0, 0.25, 0.5, 0.75 and 1 lie on both sides of most starts, so Travel is
            // run forwards and backwards, and by zero when p equals q.
            for (int j = 0; j <= 20; j += 5) {
                const float q = static_cast<float>(j) / 20.0f;
                const float travelled = spline.Travel(p, spline.CalculateLength(p, q));
                ExpectNear(spline.Evaluate(q), spline.Evaluate(travelled));
                // On a closed spline percents 0 and 1 are the same place, so a trip may end on
                // either and only the position is compared.
                if (!spline.IsClosed()) {
                    EXPECT_NEAR(q, travelled, 1e-5f);
                }
            }
        }
    }
}

TEST(SplineTest, TravelStopsAtTheEndsOfAnOpenSplineAndWrapsAClosedOne) {
    const Spline open = Elbow();
    EXPECT_NEAR(4.0f / 7.0f, open.Travel(3.0f / 7.0f, 1.0f), 1e-6f);
    EXPECT_NEAR(2.0f / 7.0f, open.Travel(3.0f / 7.0f, -1.0f), 1e-6f);
    // The comparison is exact because overshooting must stop at the end itself, not close to it.
    EXPECT_EQ(1.0f, open.Travel(0.9f, 100.0f));
    EXPECT_EQ(0.0f, open.Travel(0.1f, -100.0f));

    const Spline square({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, PathType::Linear, true);
    ASSERT_NEAR(4.0f, square.CalculateLength(), 1e-5f);
    // The perimeter is 4, so 0.75 is distance 3. Adding 2 gives 5, which wraps to 1, or 0.25.
    EXPECT_NEAR(0.25f, square.Travel(0.75f, 2.0f), 1e-6f);
    EXPECT_NEAR(0.75f, square.Travel(0.25f, -2.0f), 1e-6f);
    // 0.875 of 4 is 3.5, half way along the closing leg from (0, 0, 1) back to the origin.
    ExpectNear({0, 0, 0.5f}, square.Evaluate(0.875f));
}

TEST(SplineTest, DegenerateSplinesStayFinite) {
    // With no length there is nothing to divide a distance by, so these queries have to give plain
    // zeros and not NaN.
    const Spline empty;
    EXPECT_EQ(Vector3::Zero(), empty.Evaluate(0.5f));
    EXPECT_EQ(0.0f, empty.CalculateLength());
    EXPECT_EQ(0.0f, empty.Project({1, 2, 3}));

    // A single point is its own position at any percent. Travel cannot leave 0, and the direction
    // is the zero vector, so callers cannot count on unit length here.
    const Spline single({{1, 2, 3}});
    EXPECT_EQ(Vector3(1, 2, 3), single.Evaluate(0.7f));
    EXPECT_EQ(0.0f, single.Travel(0.0f, 5.0f));
    EXPECT_EQ(Vector3::Zero(), single.EvaluateDirection(0.5f));

    // A repeated point adds no length and does not stall the direction.
    const Spline repeated({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}, PathType::CatmullRom);
    EXPECT_NEAR(2.0f, repeated.CalculateLength(), 1e-4f);
    // Percent 0 is where the repeated pair lies, so the direction there has to come from the
    // points that follow.
    for (float p : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(p);
        const Vector3 direction = repeated.EvaluateDirection(p);
        EXPECT_TRUE(std::isfinite(direction.x));
        EXPECT_NEAR(1.0f, direction.x, 1e-3f);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
