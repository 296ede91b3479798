/*
 * Checks how a camera converts between world, viewport and screen coordinates, how it is found by
 * tag, and how its matrices relate to those conversions. Most tests place a camera through the
 * fixture's helper, convert a point and compare it with a value worked out by hand, or convert it
 * back again. Screen points are in pixels from the bottom left, viewport points run from 0 to 1
 * across the camera's rect, and z is the depth in both. The expected pixels rest on the 1080 ×
 * 1920 screen that the engine starts with, so a test that changes the size has to reset it or be
 * the last to use it.
 */
#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/Screen.h"
#include "platform/math/Matrix4x4.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class CameraTest : public Testing::EngineTest {
protected:
    // Builds an object with a camera on it. The tag serves as the object's name too, and the
    // defaults give a main camera at the origin.
    Camera* MakeCamera(const std::string& tag = Camera::MAIN_CAMERA_TAG, Vector3 position = {}) {
        GameObject* o = GameObject::Create(tag);
        o->SetTag(tag);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<Camera>();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, float eps) {
        EXPECT_NEAR(actual.x, expected.x, eps);
        EXPECT_NEAR(actual.y, expected.y, eps);
        EXPECT_NEAR(actual.z, expected.z, eps);
    }
};

TEST_F(CameraTest, ProjectsOntoThePortraitScreenFromTheBottomLeft) {
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(90);  // half height = depth
    // With the half height equal to the depth, the half width at depth 10 is 10 × 0.5625 = 5.625,
    // so that point falls on the right edge.
    const float halfWidth = 10.0f * 1080.0f / 1920.0f;

    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({halfWidth, 10, 10}), {1080, 1920, 10}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({-halfWidth, -10, 10}), {0, 0, 10}, 1e-2f);
    // A height of 5 out of a half height of 10 is a quarter of the view above its middle: 0.5 +
    // 0.25 = 0.75.
    ExpectNear(camera->WorldToViewportPoint({0, 5, 10}), {0.5f, 0.75f, 10}, 1e-5f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -3}).z, 0.0f) << "behind the camera";

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    // The orthographic size is half the view height, so y = 4 is the top edge at any depth. The
    // right edge lies at 4 × 0.5625 = 2.25.
    ExpectNear(camera->WorldToScreenPoint({0, 4, 50}), {540, 1920, 50}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({4 * 1080.0f / 1920.0f, -4, 2}), {1080, 0, 2}, 1e-2f);
}

TEST_F(CameraTest, WorldScreenWorldRoundTripsInBothModes) {
    const Vector3 points[] = {{0, 0, 10}, {1.5f, -2, 7}, {-3, 4, 25}, {0.2f, 0.1f, 0.5f}, {40, -60, 400}};
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(Camera::MAIN_CAMERA_TAG, {1, 2, -3});
        camera->GetTransform().SetRotation(Quaternion::Euler(20, -35, 10));
        camera->SetOrthographic(orthographic);
        // A rect that is off centre and not full size makes the round trip cover the rect's offset
        // and scale as well as the projection.
        camera->SetRect({0.25f, 0.1f, 0.5f, 0.8f});
        for (const Vector3 local : points) {
            const Vector3 world = camera->GetTransform().TransformPoint(local);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << "z is the depth along the camera's forward axis";
            // The tolerance grows with the depth, because the same rounding error in pixels means
            // more world units further away: 0.001 at depth 1 or less, 0.4 at depth 400.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * std::max(1.0f, local.z));
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f * std::max(1.0f, local.z));
        }
        // The next pass makes its own camera, so this one is removed at once and not left in the
        // scene beside it.
        camera->GetGameObject().DestroyImmediate();
    }
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnPartOfTheScreen) {
    Camera* camera = MakeCamera();
    camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(camera->PixelRect(), Rect(540, 0, 540, 960));
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
    ExpectNear(camera->ViewportToScreenPoint({0, 0, 1}), {540, 0, 1}, 1e-4f);
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 1}), {1080, 960, 1}, 1e-4f);
    // A point straight ahead lands in the middle of the camera's part of the screen: 540 + 540 / 2
    // = 810 and 960 / 2 = 480.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {810, 480, 10}, 1e-2f);

    // Horizontally 0.8 to 1.3 is cut to 0.8 to 1, which leaves a width of 0.2. Vertically -1 to 2
    // is cut to 0 to 1.
    camera->SetRect({0.8f, -1.0f, 0.5f, 3.0f});
    EXPECT_EQ(camera->GetRect(), Rect(0.8f, 0.0f, 1.0f - 0.8f, 1.0f)) << "clipped to the screen";
}

TEST_F(CameraTest, ScreenRaysPassThroughTheScreenPoint) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(Camera::MAIN_CAMERA_TAG, {0, 5, -5});
        camera->GetTransform().LookAt({0, 0, 0});
        camera->SetOrthographic(orthographic);
        const Vector2 screen{200, 1500};

        const Ray ray = camera->ScreenPointToRay(screen);
        // The ray starts on the near plane and not at the camera's own position, in both modes.
        EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);
        for (const float depth : {1.0f, 10.0f, 100.0f}) {
            const Vector3 onRay = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
            const Vector3 toPoint = onRay - ray.origin;
            // A dot product of 1 between unit vectors means the same direction. It holds for depth
            // 1 only while the near plane is closer than that, otherwise the point would lie
            // behind the origin.
            EXPECT_NEAR(Vector3::Dot(toPoint.Normalized(), ray.direction), 1.0f, 1e-5f);
        }
        if (orthographic) {
            EXPECT_TRUE(Vector3::Approximately(ray.direction, camera->GetTransform().Forward()));
        }
        // The middle of the screen looks along the forward axis in either mode.
        const Ray centre = camera->ScreenPointToRay({540, 960});
        EXPECT_TRUE(Vector3::Approximately(centre.direction, camera->GetTransform().Forward()));
        camera->GetGameObject().DestroyImmediate();
    }
}

TEST_F(CameraTest, ScreenSizeAndSafeAreaBelongToTheEngine) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));

    Screen::SetSize(600, 800);
    Camera* camera = MakeCamera();
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 600, 800));
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {300, 400, 10}, 1e-3f);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 600, 800));

    // Horizontally -10 to 690 is clipped to 0 to 600. Vertically 50 to 750 fits within 800 and
    // keeps its height of 700.
    Screen::SetSafeArea({-10, 50, 700, 700});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 50, 600, 700));

    // Sizes below one pixel are raised to 1, which keeps the aspect ratio from dividing by zero.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);

    // The reset brings back both the default size and a safe area that covers the whole screen,
    // dropping the one set above.
    Engine::Reset();
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

TEST_F(CameraTest, CamerasAreFoundByTagWhenActiveAndEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* disabled = MakeCamera(Camera::MAIN_CAMERA_TAG);
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera(Camera::MAIN_CAMERA_TAG);
    inactive->GetGameObject().SetActive(false);
    Camera* main = MakeCamera(Camera::MAIN_CAMERA_TAG);
    Camera* ui = MakeCamera(Camera::UI_CAMERA_TAG);
    main->SetDepth(1);
    ui->SetDepth(-1);

    // The two cameras created earlier carry the same tag but are passed over, one for being
    // disabled and the other because its object is inactive.
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::FindByTag(Camera::UI_CAMERA_TAG), ui);
    EXPECT_EQ(Camera::FindByTag("Untagged"), nullptr);
    // Sorted by depth and not by creation: the UI camera was made last but has depth -1. The
    // disabled and inactive cameras are left out.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui, main})) << "drawn lowest depth first";

    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), disabled) << "the first one in scene order";
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    Camera* camera = MakeCamera(Camera::MAIN_CAMERA_TAG, {3, -1, 2});
    camera->GetTransform().SetRotation(Quaternion::Euler(10, 70, -5));
    camera->GetTransform().SetLocalScale({2, 2, 2});  // ignored by the view

    const Matrix4x4 view = camera->WorldToCameraMatrix();
    const Matrix4x4 roundTrip = view * camera->CameraToWorldMatrix();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(roundTrip(r, c), r == c ? 1.0f : 0.0f, 1e-5f);

    const Vector3 world{4, 0, 9};
    const Vector3 local = view.MultiplyPoint3x4(world);
    ExpectNear(camera->CameraToWorldMatrix().MultiplyPoint3x4(local), world, 1e-4f);
    // A direction is only rotated, so neither the camera's position nor the object's scale of 2
    // may show in the result.
    ExpectNear(camera->CameraToWorldMatrix().MultiplyVector({0, 0, 1}), camera->GetTransform().Forward(), 1e-5f);

    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        // The projected point runs from -1 to 1 across the view, so (x + 1) / 2 turns it into a
        // viewport coordinate; 0 becomes 0.5, the middle.
        const Vector3 clip = (camera->ProjectionMatrix() * view).MultiplyPoint(world);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR((clip.x + 1) * 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR((clip.y + 1) * 0.5f, viewport.y, 1e-4f);
        const Vector3 nearPoint = camera->ViewportToWorldPoint({0.3f, 0.6f, camera->NearClipPlane()});
        const Vector3 farPoint = camera->ViewportToWorldPoint({0.3f, 0.6f, camera->FarClipPlane()});
        // Depth is mapped so that the near plane gives -1 and the far plane 1, in both
        // projections.
        EXPECT_NEAR((camera->ProjectionMatrix() * view).MultiplyPoint(nearPoint).z, -1.0f, 1e-3f);
        EXPECT_NEAR((camera->ProjectionMatrix() * view).MultiplyPoint(farPoint).z, 1.0f, 1e-3f);
    }

    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 40, 50), {2, 3, 4});
    // A scale of 0 on one axis flattens space and can't be undone, so the inverse is the zero
    // matrix instead of infinities or NaN.
    EXPECT_EQ(Matrix4x4::TRS({}, {}, {0, 1, 1}).Inverse(), Matrix4x4::Zero()) << "singular";
    const Matrix4x4 identity = trs * trs.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(identity(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
}

}  // namespace
}  // namespace OrcaWorks::Platform
