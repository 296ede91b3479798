#include "services/GameCameras.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/Orca.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "services/CameraSystem.h"
#include "support/FrameworkTest.h"
#include "support/VectorExpect.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

// The screen size is engine state, so each test starts from the default again.
class GameCamerasTest : public Testing::FrameworkTest {
protected:
    static void Draw(Vector3 position) {
        GameObject* object = GameObject::Create("Piece");
        object->GetTransform().SetPosition(position);
        object->AddComponent<MeshRenderer>();
    }
};

TEST_F(GameCamerasTest, BothCamerasAreFoundByTheCameraSystemAndTheMainOneLooksStraightDown) {
    CreateRegistry();
    GameCameras cameras;
    auto* system = Orca::GetSystem<CameraSystem>();
    EXPECT_EQ(system->MainCamera(), &cameras.Main());
    ASSERT_NE(system->UICamera(), nullptr);
    EXPECT_NE(system->UICamera(), &cameras.Main());
    EXPECT_TRUE(cameras.Main().IsOrthographic());
    Testing::ExpectNear(Vector3::Down(), cameras.Main().GetTransform().Forward());
    Testing::ExpectNear(Vector3::Forward(), cameras.Main().GetTransform().Up());  // the slot side at the top
}

struct FramingCase {
    int width, height;
    float orthographicSize;  // half the height seen, margin included
};

class GameCamerasFramingTest : public GameCamerasTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(GameCamerasFramingTest, TheBoardIsCentredAndFitsTheScreensNarrowerSide) {
    const FramingCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    GameCameras cameras;
    Draw({-4, 0, -2});
    Draw({4, 0, 6});

    cameras.FrameBoard();

    Testing::ExpectNear({0, GameCameras::CAMERA_HEIGHT, 2}, cameras.Main().GetTransform().Position());
    EXPECT_NEAR(c.orthographicSize, cameras.Main().OrthographicSize(), 1e-3f);
}

// 8 x 8 units drawn, 1 unit of room on each side: 5 units each way from the centre, then the margin. A tall
// screen fits the width (5 / aspect), a wide one the height.
INSTANTIATE_TEST_SUITE_P(Screens, GameCamerasFramingTest,
                         ::testing::Values(FramingCase{1080, 1920,
                                                       5.0f / (1080.0f / 1920.0f) * GameCameras::FRAME_MARGIN},
                                           FramingCase{1920, 1080, 5.0f * GameCameras::FRAME_MARGIN}));

TEST_F(GameCamerasTest, WithNothingDrawnTheCameraStaysWhereItIs) {
    GameCameras cameras;
    const float size = cameras.Main().OrthographicSize();
    cameras.FrameBoard();
    Testing::ExpectNear({0, GameCameras::CAMERA_HEIGHT, 0}, cameras.Main().GetTransform().Position());
    EXPECT_EQ(size, cameras.Main().OrthographicSize());
}

}  // namespace
}  // namespace OrcaWorks::Systems
