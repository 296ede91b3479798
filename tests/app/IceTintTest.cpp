// Ice takes on the colour of the character frozen in it, so the board's colours read through it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/Character.h"
#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "elements/Ice.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// Sum of the channel differences, with alpha left out: 0 for equal colours and at most 3 for
// channels between 0 and 1. White against pure red gives 0 + 1 + 1 = 2.
float Distance(Platform::Color a, Platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class IceTintTest : public Testing::FrameworkTest {};

TEST_F(IceTintTest, EachIceLeansTowardsTheColourOfItsCharacter) {
    GameSession session(std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/ice.json").data},
                        1);
    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    const std::vector<LevelElements::Ice*> ices =
        Platform::Engine::Current().Scenes().FindComponents<LevelElements::Ice>();
    // At least two, so that the tint is checked on more than a single ice.
    ASSERT_GE(ices.size(), 2u);
    for (const LevelElements::Ice* ice : ices) {
        const Characters::Character* frozen = ice->GetCharacter();
        ASSERT_NE(frozen, nullptr);
        // The first mesh renderer found under the character stands for its body colour.
        const Platform::Color body =
            frozen->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>()->GetMaterial()->color;
        std::vector<Platform::MeshRenderer*> pieces;
        ice->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(pieces);
        ASSERT_FALSE(pieces.empty());
        // The shine on top stays white; the ice's layers lean to the character.
        bool tinted = false;
        // One piece close enough will do, since the white shine may lie far from the body colour.
        // A sum below 0.6 means that the channels differ by less than 0.2 on average.
        for (const Platform::MeshRenderer* piece : pieces)
            tinted = tinted || Distance(piece->GetMaterial()->color, body) < 0.6f;
        EXPECT_TRUE(tinted) << "an ice piece in the colour of its type " << frozen->Type();
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
