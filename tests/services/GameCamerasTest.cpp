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
    bool widthBound;  // the pieces span the screen's width (else the play area's height)
};

class GameCamerasFramingTest : public GameCamerasTest, public ::testing::WithParamInterface<FramingCase> {};

// 8 x 8 units drawn: the pieces, with their room, fill the play area between the HUD band and the hint band along
// the tighter side and stand in its middle, centred across.
TEST_P(GameCamerasFramingTest, ThePiecesFillThePlayAreaBetweenTheHudAndTheHint) {
    const FramingCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    GameCameras cameras;
    Draw({-4, 0, -2});
    Draw({4, 0, 6});

    cameras.FrameBoard();

    const Camera& camera = cameras.Main();
    const float unit = static_cast<float>(c.height) / 1920.0f;
    const float bottom = GameCameras::HINT_BAND * unit,
                top = static_cast<float>(c.height) - GameCameras::HUD_BAND * unit;
    const Vector2 room = GameCameras::FRAME_ROOM;
    const Vector3 low = camera.WorldToScreenPoint({-4 - room.x, 0, -2 - room.y});
    const Vector3 high = camera.WorldToScreenPoint({4 + room.x, 0, 6 + room.y});
    EXPECT_NEAR((low.x + high.x) * 0.5f, c.width * 0.5f, 0.5f);
    EXPECT_NEAR((low.y + high.y) * 0.5f, (top + bottom) * 0.5f, 0.5f);
    if (c.widthBound) {
        EXPECT_NEAR(low.x, 0.0f, 0.5f);
        EXPECT_GE(low.y, bottom - 0.5f);
    } else {
        EXPECT_NEAR(low.y, bottom, 0.5f);
        EXPECT_GE(low.x, -0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameCamerasFramingTest,
                         ::testing::Values(FramingCase{1080, 1920, true}, FramingCase{1920, 1080, false}));

TEST_F(GameCamerasTest, WithNothingDrawnTheCameraStaysWhereItIs) {
    GameCameras cameras;
    const float size = cameras.Main().OrthographicSize();
    cameras.FrameBoard();
    Testing::ExpectNear({0, GameCameras::CAMERA_HEIGHT, 0}, cameras.Main().GetTransform().Position());
    EXPECT_EQ(size, cameras.Main().OrthographicSize());
}

}  // namespace
}  // namespace OrcaWorks::Systems
