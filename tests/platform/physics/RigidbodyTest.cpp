/*
 * Checks how simulated bodies move by running a set number of engine frames and comparing velocity
 * and position with values worked out by hand. A shared helper builds a body with a given place
 * and mass; each test then changes a setting before running frames or pushing the body. Explosion
 * results are read at once, with no frame in between, so gravity has no share in them.
 */
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class RigidbodyTest : public Testing::EngineTest {
protected:
    Rigidbody* Body(Vector3 position, float mass = 1.0f) {
        GameObject* o = GameObject::Create("piece");
        o->GetTransform().SetPosition(position);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    static Vector3 Position(const Rigidbody* body) { return body->GetTransform().Position(); }
};

TEST_F(RigidbodyTest, FallsUnderGravityByGameTime) {
    Rigidbody* body = Body({0, 0, 0});
    RunFrames(60);
    // Semi-implicit steps: velocity first, then position, so the fall is sum(k) g dt^2 for k = 1..60.
    const float dt = Engine::FIXED_DELTA_TIME;
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(Position(body).y, -9.81f * dt * dt * (60 * 61 / 2), 1e-3f);

    // At half speed the frame lasts dt / 2, and that shorter step enters twice: once when gravity
    // changes the velocity, once when the new velocity moves the body.
    Time::SetTimeScale(0.5f);
    const float before = Position(body).y;
    const float speed = body->Velocity().y;
    RunFrames(1);
    EXPECT_NEAR(body->Velocity().y, speed - 9.81f * dt * 0.5f, 1e-4f);
    EXPECT_NEAR(Position(body).y, before + body->Velocity().y * dt * 0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, OnlyFreeActiveBodiesMove) {
    Rigidbody* kinematic = Body({0, 0, 0});
    kinematic->SetIsKinematic(true);
    // A kinematic body ignores this force as well as gravity, so its velocity is still exactly
    // zero after the frames.
    kinematic->AddForce({0, 5, 0});
    Rigidbody* weightless = Body({0, 0, 0});
    weightless->SetUseGravity(false);
    weightless->SetVelocity({1, 0, 0});
    weightless->SetAngularVelocity({0, Mathf::PI, 0});  // half a turn per second
    Rigidbody* inactive = Body({0, 0, 0});
    inactive->GetGameObject().SetActive(false);

    RunFrames(60);

    EXPECT_EQ(Position(kinematic), Vector3::Zero());
    EXPECT_EQ(kinematic->Velocity(), Vector3::Zero());
    EXPECT_TRUE(Vector3::Approximately(Position(weightless), {1, 0, 0}, 1e-3f));
    EXPECT_NEAR(Quaternion::Angle(weightless->GetTransform().Rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.1f);
    EXPECT_EQ(Position(inactive), Vector3::Zero());
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFalloff) {
    struct Case {
        const char* name;
        Vector3 position;
        float mass;
        float upwards;
        ForceMode mode;
        Vector3 velocity;
    };
    // Strength 10 and radius 3 give 10 * (1 - 1.5 / 3) = 5 at half way, and an impulse on mass 2
    // halves that to 2.5. The upward modifier only tilts the push, as if the centre lay 1.5 lower:
    // (1.5, 1.5, 0) normalised, still at strength 5 because the falloff uses the real distance. At
    // the centre no direction exists, so the full 10 goes straight up.
    const Case cases[] = {
        {"beside, half way", {1.5f, 0, 0}, 1, 0, ForceMode::VelocityChange, {5, 0, 0}},
        {"heavy body, impulse", {1.5f, 0, 0}, 2, 0, ForceMode::Impulse, {2.5f, 0, 0}},
        {"heavy body, velocity change", {1.5f, 0, 0}, 2, 0, ForceMode::VelocityChange, {5, 0, 0}},
        {"lifted by the upward modifier",
         {1.5f, 0, 0},
         1,
         1.5f,
         ForceMode::VelocityChange,
         Vector3{1, 1, 0}.Normalized() * 5},
        {"outside the radius", {0, 3.5f, 0}, 1, 0, ForceMode::VelocityChange, {0, 0, 0}},
        {"at the centre", {0, 0, 0}, 1, 0, ForceMode::VelocityChange, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = Body(c.position, c.mass);
        body->AddExplosionForce(10, {0, 0, 0}, 3, c.upwards, c.mode);
        EXPECT_TRUE(Vector3::Approximately(body->Velocity(), c.velocity, 1e-4f));
        body->GetGameObject().DestroyImmediate();
    }
}

TEST_F(RigidbodyTest, GravityIsPerEngine) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* body = Body({0, 0, 0});
    RunFrames(10);
    EXPECT_EQ(Position(body), Vector3::Zero());
    Engine::Reset();
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace OrcaWorks::Platform
