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
#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/DrawList.h"
#include "drawing/DrawListBuilder.h"
#include "elements/Bomb.h"
#include "elements/Ice.h"
#include "elements/Pipe.h"
#include "platform/camera/Camera.h"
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

// The colour symbols' setting rules the ice's symbol as any other: with symbols on, an iced cell shows more of them
// than a cell whose character stands free (the ice's over its character's), with symbols off neither shows one.
TEST_F(ElementTintTest, IceShowsItsCharactersSymbolWhileTheColourSymbolsAreOn) {
    GameSession session(std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/ice.json").data},
                        1);
    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    const Grids::GridElement* iced = nullptr;
    const Grids::GridElement* free = nullptr;
    for (const auto& [at, ref] : session.Board()->GetGridElements()) {
        const Characters::Character* character = ref ? ref->GetCharacter() : nullptr;
        if (character == nullptr) continue;
        (character->HasActiveLevelElement() ? iced : free) = ref.Get();
    }
    ASSERT_TRUE(iced != nullptr && free != nullptr);
    Drawing::ColorSymbols::SetEnabled(false);
    std::vector<Drawing::DrawCommand> without = Drawing::DrawListBuilder::Build(session.MainCamera()).commands;
    Drawing::ColorSymbols::SetEnabled(true);
    const std::vector<Drawing::DrawCommand> with = Drawing::DrawListBuilder::Build(session.MainCamera()).commands;
    // What the symbols add: the commands drawn with them that are not drawn without.
    std::vector<Drawing::DrawCommand> symbols;
    for (const Drawing::DrawCommand& command : with) {
        const auto same = std::find(without.begin(), without.end(), command);
        if (same != without.end())
            without.erase(same);
        else
            symbols.push_back(command);
    }
    EXPECT_TRUE(without.empty()) << "symbols only add";
    const Platform::Camera& camera = session.MainCamera();
    const float half = 0.5f * (camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x);
    const auto shownOn = [&](const Grids::GridElement& cell) {
        const Platform::Vector2 centre = session.ScreenPointOfCell(cell);
        return std::count_if(symbols.begin(), symbols.end(), [&](const Drawing::DrawCommand& command) {
            return std::all_of(command.points.begin(), command.points.end(), [&](Platform::Vector2 p) {
                return std::abs(p.x - centre.x) < half && std::abs(p.y - centre.y) < half;
            });
        });
    };
    EXPECT_GT(shownOn(*free), 0);
    EXPECT_GT(shownOn(*iced), shownOn(*free));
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
