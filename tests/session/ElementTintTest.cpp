// Ice and a bomb's shell take on the colour and the symbol of the character they sit on, and a pipe the colour of the
// character it releases next, so the board's colours read through them, and its symbols without the colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/Character.h"
#include "board/CharacterDatas.h"
#include "board/GridElement.h"
#include "content/LevelLoader.h"
#include "elements/Bomb.h"
#include "elements/Ice.h"
#include "elements/Pipe.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "session/GameSession.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

float Distance(Platform::Color a, Platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class ElementTintTest : public Testing::FrameworkTest {
protected:
    // Every element of type T on `level` has a piece in its character's colour, and with `withSymbol` wearing
    // its colour symbol too, on the piece's innermost look, the one the symbol is drawn on.
    template <typename T>
    void ExpectTinted(const char* level, bool withSymbol = false) {
        GameSession session(
            std::vector{Content::LevelLoader::Load(std::string(TRAILKNOT_SOURCE_DIR "/content/levels/") + level).data},
            1);
        session.LoadLevel(0);
        ASSERT_TRUE(session.RunUntilReady());
        const std::vector<T*> elements = Platform::Engine::Current().Scenes().FindComponents<T>();
        ASSERT_FALSE(elements.empty());
        for (const T* element : elements) {
            const Characters::Character* carrier = element->GetCharacter();
            ASSERT_NE(carrier, nullptr);
            const Platform::Material body =
                *carrier->GetGameObject().template GetComponentInChildren<Platform::MeshRenderer>()->GetMaterial();
            ASSERT_TRUE(body.textureName.starts_with("symbol:"));
            std::vector<Platform::MeshRenderer*> pieces;
            element->GetGameObject().template GetComponentsInChildren<Platform::MeshRenderer>(pieces);
            bool tinted = false;
            bool symbol = false;
            for (const Platform::MeshRenderer* piece : pieces) {
                tinted = tinted || Distance(piece->GetMaterial()->color, body.color) < 0.6f;
                symbol = symbol || piece->GetMaterials().back()->textureName == body.textureName;
            }
            EXPECT_TRUE(tinted) << level << ": a piece in the colour of type " << carrier->Type();
            EXPECT_EQ(symbol, withSymbol) << level << ": a piece wearing the symbol of type " << carrier->Type();
        }
    }
};

TEST_F(ElementTintTest, IceLeansTowardsTheColourAndWearsTheSymbolOfTheCharacterFrozenInIt) {
    ExpectTinted<LevelElements::Ice>("ice.json", true);
}

TEST_F(ElementTintTest, ABombsShellIsInItsCarriersColourAndSymbol) {
    ExpectTinted<LevelElements::Bomb>("bomb.json", true);
}

TEST_F(ElementTintTest, APipeWearsTheColourOfTheCharacterItReleasesNext) {
    GameSession session(std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/pipe.json").data},
                        1);
    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    const auto* pipe = Platform::Engine::Current().Scenes().FindComponent<LevelElements::Pipe>();
    ASSERT_NE(pipe, nullptr);
    ASSERT_FALSE(pipe->CharacterTypes().empty());
    const auto& looks = pipe->GetParentGridElement()->GetCharacterDatas()->materials;
    const Platform::Color next = looks.at(static_cast<std::size_t>(pipe->CharacterTypes().front()))->color;
    std::vector<Platform::MeshRenderer*> pieces;
    pipe->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(pieces);
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [next](const Platform::MeshRenderer* piece) {
        return Distance(piece->GetMaterial()->color, next) < 0.01f;
    }));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
