/*
 * Checks camera lookup by tag, conversion of a world point from the main camera to the interface
 * camera, and shaking of the main camera. Cameras are made in the tests after the system exists,
 * so the system has to find them when asked.
 */
#include <gtest/gtest.h>

#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "services/CameraSystem.h"
#include "support/FrameworkTest.h"
#include "support/VectorExpect.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

class CameraSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        cameras = Orca::GetSystem<CameraSystem>();
    }
    static Camera* MakeCamera(const char* tag, Vector3 position) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Camera>();
    }
    CameraSystem* cameras = nullptr;
};

// Without a tagged camera the answer is null, and that answer must not stick. A found camera must
// not outlive its object either, or the system would hand out a dangling pointer.
TEST_F(CameraSystemTest, CamerasAreFoundByTagAndLookedUpAgainOnceDestroyed) {
    EXPECT_EQ(cameras->MainCamera(), nullptr);
    Camera* first = MakeCamera(CameraSystem::MAIN_CAMERA_TAG, {0, 0, -10});
    EXPECT_EQ(cameras->MainCamera(), first);
    first->GetGameObject().DestroyImmediate();
    Camera* second = MakeCamera(CameraSystem::MAIN_CAMERA_TAG, {0, 0, -10});
    EXPECT_EQ(cameras->MainCamera(), second);
}

// The interface camera is orthographic and 500 units to the side, so returning the point unchanged
// would fail. Depth counts too: the point is 5 - (-10) = 15 in front of the main camera and must
// be as far from the other.
TEST_F(CameraSystemTest, AWorldPointKeepsItsScreenSpotAndDistanceInFrontOfTheInterfaceCamera) {
    Camera* main = MakeCamera(CameraSystem::MAIN_CAMERA_TAG, {0, 0, -10});
    Camera* ui = MakeCamera(CameraSystem::UI_CAMERA_TAG, {500, 0, -10});
    ui->SetOrthographic(true);
    const Vector3 world{1.0f, 2.0f, 5.0f};
    const Vector3 onUi = cameras->FromMainWorldPointToUIWorldPoint(world);
    const Vector3 seenMain = main->WorldToScreenPoint(world);
    const Vector3 seenUi = ui->WorldToScreenPoint(onUi);
    EXPECT_NEAR(seenUi.x, seenMain.x, 1e-2f);
    EXPECT_NEAR(seenUi.y, seenMain.y, 1e-2f);
    EXPECT_NEAR(seenUi.z, seenMain.z, 1e-3f);
}

// The second shake starts while the camera is displaced. Taking that spot as its origin would
// leave the camera off its place for good, so the first shake has to be completed and the position
// restored beforehand.
TEST_F(CameraSystemTest, AShakeEndsWhereItBeganAndASecondOneFirstCompletesTheFirst) {
    Camera* main = MakeCamera(CameraSystem::MAIN_CAMERA_TAG, {0, 5, -10});
    cameras->Shake(nullptr, 1.0f, 0.5f);
    Engine::Current().RunSeconds(0.3);
    EXPECT_FALSE(main->GetTransform().Position() == Vector3(0, 5, -10));
    cameras->Shake(nullptr, 0.5f, 0.5f);
    Engine::Current().RunSeconds(1.0);
    Testing::ExpectNear(Vector3(0, 5, -10), main->GetTransform().Position(), 1e-5f);
}

}  // namespace
}  // namespace OrcaWorks::Systems
