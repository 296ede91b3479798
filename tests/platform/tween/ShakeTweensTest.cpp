/*
 * Checks shakes and punches, which disturb a transform around its rest pose and must leave it
 * there when they end. Shakes draw on the shared random generator, so the tests seed it to get
 * repeatable motion and compare whole trails of positions. Punches are checked at their turning
 * points instead.
 */
#include "platform/tween/ShakeTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/random/Random.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class ShakeTweensTest : public Testing::EngineTest {
protected:
    Transform& NewTransform() { return GameObject::Create("Shaken")->GetTransform(); }

    // Local positions of a 0.5 s position shake, frame by frame, from a fresh seed.
    std::vector<Vector3> ShakeTrail(std::uint64_t seed) {
        // Seeding has to come before the shake is made and run, or earlier draws from the shared
        // generator would change the trail.
        Random::Shared().Seed(seed);
        Transform& shaken = NewTransform();
        shaken.SetLocalPosition({1, 2, 3});
        const Tween shake = Tweens::ShakePosition(shaken, 0.5f, {0.4f, 0.2f, 0.0f}, 10, 90.0f, true);
        std::vector<Vector3> trail;
        // The position is stored after each frame, including the one that ends the shake, so the
        // last entry is the resting place.
        while (shake.IsActive()) {
            RunFrames(1);
            trail.push_back(shaken.LocalPosition());
        }
        return trail;
    }
};

TEST_F(ShakeTweensTest, AShakeStaysWithinItsStrengthAndEndsExactlyAtRest) {
    const std::vector<Vector3> trail = ShakeTrail(7);
    // Half a second is 30 frames. Asserted because back() below needs a trail that is not empty.
    ASSERT_EQ(30u, trail.size());
    float widest = 0.0f;
    for (const Vector3& p : trail) {
        EXPECT_LE(std::abs(p.x - 1.0f), 0.4f + 1e-5f);
        EXPECT_LE(std::abs(p.y - 2.0f), 0.2f + 1e-5f);
        EXPECT_EQ(3.0f, p.z);  // no strength on z
        widest = std::max(widest, std::abs(p.x - 1.0f));
    }
    // Without a lower bound, a shake that never moved would pass the limits above.
    EXPECT_GT(widest, 0.05f);
    EXPECT_EQ(Vector3(1, 2, 3), trail.back());
}

TEST_F(ShakeTweensTest, TheSameSeedShakesAlike) {
    const std::vector<Vector3> first = ShakeTrail(42);
    // Each call shakes a new object, so equal trails can come only from the seed.
    EXPECT_EQ(first, ShakeTrail(42));
    EXPECT_NE(first, ShakeTrail(43));
}

TEST_F(ShakeTweensTest, APunchSwingsOutBackAndSettlesAtRest) {
    Transform& punched = NewTransform();
    // Two swings in one second: out by the punch at 1/3, back past rest by half of it at 2/3.
    const Tween punch = Tweens::PunchScale(punched, {0.5f, 0.5f, 0.5f}, 1.0f, 2, 1.0f);
    // Twenty frames are a third of a second: the scale is 1 + 0.5 = 1.5 here, and 1 - 0.25 = 0.75
    // after the next twenty.
    RunFrames(20);
    EXPECT_NEAR(1.5f, punched.LocalScale().x, 1e-4f);
    RunFrames(20);
    EXPECT_NEAR(0.75f, punched.LocalScale().x, 1e-4f);
    RunFrames(20);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(Vector3::One(), punched.LocalScale());
}

TEST_F(ShakeTweensTest, ARotationShakeReturnsToTheRestRotation) {
    Transform& turned = NewTransform();
    const Quaternion rest = Quaternion::Euler(10, 20, 30);
    turned.SetLocalRotation(rest);
    const Tween shake = Tweens::ShakeRotation(turned, 0.3f, {0, 0, 15}, 10, 1.0f, true);
    // Half of the 18 frames that 0.3 seconds take, so the shake is still in full run.
    RunFrames(9);
    EXPECT_GT(Quaternion::Angle(rest, turned.LocalRotation()), 1.0f);
    RunFrames(9);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(rest, turned.LocalRotation());
}

}  // namespace
}  // namespace OrcaWorks::Platform
