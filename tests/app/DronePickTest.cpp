// The character the drone has picked is marked while the cage flies to it: a warning outline from the pick until
// the cage lands (then the cage shows it), so a tap on it that does nothing meanwhile is explained.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/SessionTap.h"
#include "board/Character.h"
#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

class DronePickTest : public Testing::FrameworkTest {
protected:
    const Characters::Character* Picked() const {
        for (const auto& [at, ref] : session->Board()->GetGridElements())
            if (const Characters::Character* character = ref.Get() ? ref.Get()->GetCharacter() : nullptr)
                if (character->IsPicked()) return character;
        return nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) session->Tick();
        return done();
    }
    std::unique_ptr<GameSession> session;
};

TEST_F(DronePickTest, ThePickedCharacterWearsTheWarningOutlineUntilTheCageLands) {
    session = std::make_unique<GameSession>(
        std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/drone.json").data}, 7);
    session->LoadLevel(0);
    ASSERT_TRUE(session->RunUntilReady());
    EXPECT_EQ(Picked(), nullptr);
    TapCell(*session, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return Picked() != nullptr; }, 5.0)) << "the move's end sends the drone";
    const Characters::Character* picked = Picked();
    EXPECT_TRUE(picked->IsBlocked());
    const auto look = picked->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>()->GetMaterial();
    EXPECT_TRUE(look->outlined);
    EXPECT_EQ(look->outlineColor, Characters::Character::PICKED_OUTLINE);
    ASSERT_TRUE(RunUntil([this] { return Picked() == nullptr; }, 8.0)) << "the cage lands";
    EXPECT_TRUE(picked->IsBlocked()) << "held by the cage now";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
