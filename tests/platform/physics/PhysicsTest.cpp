/*
 * Casts rays at box, sphere and capsule colliders and checks what is hit, how far away, and with
 * which surface normal. A table of cases covers each shape when scaled, turned or offset; further
 * tests cover the order of hits, disabled and inactive colliders, rays that start inside a shape,
 * and rays made by a camera. Most tests place colliders along the z axis in front of one shared
 * ray from the origin, so that expected distances can be worked out by hand.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

constexpr float EPS = 1e-4f;

class PhysicsTest : public Testing::EngineTest {
protected:
    // Sets the position before adding the collider and returns the collider; its object is reached
    // through GetGameObject.
    template <typename T>
    T* Place(const std::string& name, Vector3 position) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<T>();
    }

    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

struct ShapeCase {
    const char* name;
    // Scales or turns the object and adds its collider; it is called once the object stands at z =
    // 10.
    void (*make)(GameObject&);
    Ray ray;
    float distance;  // negative: a miss
    Vector3 normal;
};

// The default radius of 0.5 times the largest axis, 2, gives a radius of 1, so a ray along z meets
// it at 10 - 1 = 9.
void ScaledSphere(GameObject& o) {
    o.GetTransform().SetLocalScale({1, 2, 1});  // round, sized by the largest axis
    o.AddComponent<SphereCollider>();
}
// A unit box stretched to 4 along z reaches 2 towards the ray: 10 - 2 = 8.
void StretchedBox(GameObject& o) {
    o.GetTransform().SetLocalScale({1, 1, 4});
    o.AddComponent<BoxCollider>();
}
void TurnedStretchedBox(GameObject& o) {
    // Local x becomes world -z; the x stretch reaches two units towards the ray.
    o.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    o.GetTransform().SetLocalScale({4, 1, 1});
    o.AddComponent<BoxCollider>();
}
// The centre moves to z = 9 and the near face to 8.5.
void OffsetBox(GameObject& o) { o.AddComponent<BoxCollider>()->SetCenter({0, 0, -1}); }
// The height counts the round ends, so half of 4 lies towards the ray, which meets the tip at 10 -
// 2 = 8.
void CapsuleAlongZ(GameObject& o) {
    auto* c = o.AddComponent<CapsuleCollider>();
    c->SetDirection(CapsuleCollider::Axis::Z);
    c->SetHeight(4);
}
void UprightCapsule(GameObject& o) {
    auto* c = o.AddComponent<CapsuleCollider>();
    c->SetRadius(1);
    c->SetHeight(4);  // end spheres centred at y = +-1
}

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsPlacedAndScaledSurfaceIs) {
    // Off-centre hits follow from the circle: a ray 0.6 above the centre of a radius 1 sphere
    // meets it sqrt(1 - 0.36) = 0.8 before the centre, at 9.2, with normal {0, 0.6, -0.8}. The
    // capsule ray at y = 1.6 gives the same, being 0.6 above the end sphere at y = 1. The misses
    // pass just outside: x = 0.6 against a half width of 0.5, and y = 3.1 against a top at 2.
    const ShapeCase cases[] = {
        {"sphere scaled", ScaledSphere, {{0, 0, 0}, {0, 0, 1}}, 9.0f, {0, 0, -1}},
        {"sphere side", ScaledSphere, {{0, 0.6f, 0}, {0, 0, 1}}, 9.2f, {0, 0.6f, -0.8f}},
        {"box stretched", StretchedBox, {{0, 0, 0}, {0, 0, 1}}, 8.0f, {0, 0, -1}},
        {"box from above", StretchedBox, {{0, 5, 10}, {0, -1, 0}}, 4.5f, {0, 1, 0}},
        {"box turned", TurnedStretchedBox, {{0, 0, 0}, {0, 0, 1}}, 8.0f, {0, 0, -1}},
        {"box centre offset", OffsetBox, {{0, 0, 0}, {0, 0, 1}}, 8.5f, {0, 0, -1}},
        {"box missed", StretchedBox, {{0.6f, 0, 0}, {0, 0, 1}}, -1.0f, {}},
        {"capsule end", CapsuleAlongZ, {{0, 0, 0}, {0, 0, 1}}, 8.0f, {0, 0, -1}},
        {"capsule body", UprightCapsule, {{0, 0.9f, 0}, {0, 0, 1}}, 9.0f, {0, 0, -1}},
        {"capsule end sphere", UprightCapsule, {{0, 1.6f, 0}, {0, 0, 1}}, 9.2f, {0, 0.6f, -0.8f}},
        {"capsule from above", UprightCapsule, {{0, 10, 10}, {0, -1, 0}}, 8.0f, {0, 1, 0}},
        {"capsule missed", UprightCapsule, {{0, 3.1f, 0}, {0, 0, 1}}, -1.0f, {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same spot, so the previous object has to be gone or its collider could
        // answer this case's ray.
        Engine::Reset();
        GameObject* o = GameObject::Create(c.name);
        o->GetTransform().SetPosition({0, 0, 10});
        c.make(*o);

        const std::optional<RaycastHit> hit = Physics::Raycast(c.ray);
        if (c.distance < 0.0f) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.distance, EPS);
        // Relies on the ray directions having length 1, so that a distance is also the step along
        // the ray.
        EXPECT_TRUE(Vector3::Approximately(hit->point, c.ray.GetPoint(c.distance)));
        EXPECT_TRUE(Vector3::Approximately(hit->normal, c.normal))
            << hit->normal.x << " " << hit->normal.y << " " << hit->normal.z;
        EXPECT_EQ(&hit->collider->GetGameObject(), o);
    }
}

TEST_F(PhysicsTest, NearestHitWinsAndRaycastAllSortsByDistance) {
    // Created out of distance order, so that creation order cannot pass for sorted order.
    auto* far = Place<SphereCollider>("far", {0, 0, 20});
    auto* near = Place<BoxCollider>("near", {0, 0, 5});
    auto* middle = Place<CapsuleCollider>("middle", {0, 0, 10});
    Place<SphereCollider>("aside", {5, 0, 10});

    const std::optional<RaycastHit> nearest = Physics::Raycast(forward);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->collider, near);
    EXPECT_NEAR(nearest->distance, 4.5f, EPS);

    const std::vector<RaycastHit> all = Physics::RaycastAll(forward, 100.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, middle);
    EXPECT_EQ(all[2].collider, far);
    EXPECT_NEAR(all[1].distance, 9.5f, EPS);
    EXPECT_NEAR(all[2].distance, 19.5f, EPS);

    // The middle capsule is met at 10 - 0.5 = 9.5: a limit of 9.6 takes it in and 9.4 leaves only
    // the near box. A limit of 4 ends before even that box, at 4.5.
    EXPECT_EQ(Physics::RaycastAll(forward, 9.6f).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll(forward, 9.4f).size(), 1u);
    EXPECT_FALSE(Physics::Raycast(forward, 4.0f).has_value());
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, -1}}).has_value()) << "nothing behind the origin";
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
    auto* near = Place<BoxCollider>("near", {0, 0, 5});
    auto* far = Place<BoxCollider>("far", {0, 0, 10});
    GameObject* holder = GameObject::Create("holder");
    GameObject* child = GameObject::CreateChild("child", *holder);
    child->GetTransform().SetPosition({0, 0, 2});
    child->AddComponent<SphereCollider>();
    // The child at z = 2 would be the nearest hit; it is switched off only through its parent.
    holder->SetActive(false);

    EXPECT_EQ(Physics::Raycast(forward)->collider, near);

    near->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(forward)->collider, far);
    // Asking the collider directly must respect the switch too, not just the search over all
    // colliders.
    EXPECT_FALSE(near->Raycast(forward, Physics::INFINITE_DISTANCE).has_value());

    // Enabled again before its object is switched off, so the next checks depend on the object's
    // state alone.
    near->SetEnabled(true);
    near->GetGameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast(forward)->collider, far);
    EXPECT_EQ(Physics::RaycastAll(forward).size(), 1u);

    holder->SetActive(true);
    EXPECT_EQ(Physics::Raycast(forward)->collider->GetName(), "child") << "activating the parent brings it in";

    child->DestroyImmediate();
    far->GetGameObject().Destroy();
    // Carries out the pending Destroy of far. With the child gone and near still inactive, nothing
    // is left to hit.
    RunFrames(1);
    EXPECT_FALSE(Physics::Raycast(forward).has_value());
}

TEST_F(PhysicsTest, RaysStartingInsideAShapeDoNotHitIt) {
    // The three shapes are placed around the ray's origin; the box, for one, spans z from -0.3 to
    // 0.7. None may report the far wall the ray leaves through, so the first hit is the outer box.
    Place<SphereCollider>("sphere", {0, 0, 0});
    Place<BoxCollider>("box", {0, 0, 0.2f});
    Place<CapsuleCollider>("capsule", {0, 0.5f, 0});
    auto* outer = Place<BoxCollider>("outer", {0, 0, 10});

    const std::optional<RaycastHit> hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, outer);
}

TEST_F(PhysicsTest, CameraRayThroughTheScreenCentreHitsTheBoxInFront) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform().SetPosition({0, 10, -5});
    // Has to follow SetPosition, because the direction to the target depends on where the camera
    // stands.
    cameraObject->GetTransform().LookAt({0, 0, 0});
    Camera* camera = cameraObject->AddComponent<Camera>();
    auto* target = Place<BoxCollider>("target", {0, 0, 0});
    Place<BoxCollider>("beside", {3, 0, 0});

    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const Ray ray = Camera::Main()->ScreenPointToRay(centre);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, target);
    // The view line runs from {0, 10, -5} to the origin. It reaches the top face at y = 0.5 after
    // 9.5 / 10 of the way, where z is -5 + 0.95 * 5 = -0.25.
    EXPECT_TRUE(Vector3::Approximately(hit->point, {0, 0.5f, -0.25f}, 1e-3f));
    EXPECT_NEAR(hit->distance, Vector3::Distance(ray.origin, hit->point), 1e-3f);

    // A round trip: the middle of the other box's top face is projected to the screen, and a ray
    // back through that pixel must find the same box.
    const Vector3 besideOnScreen = camera->WorldToScreenPoint({3, 0.5f, 0});
    const auto besideHit = Physics::Raycast(camera->ScreenPointToRay({besideOnScreen.x, besideOnScreen.y}));
    ASSERT_TRUE(besideHit.has_value());
    EXPECT_EQ(besideHit->collider->GetName(), "beside");
}

}  // namespace
}  // namespace OrcaWorks::Platform
