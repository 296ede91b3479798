/*
 * Drives the ice element on a single character and on a small board. A character made with ice
 * stands frozen and cannot be selected; two signals that a neighbour has left take off its layers,
 * first the top and then the bottom, and the second one releases it. Some tests send the signal
 * straight to the character through NeigborDestroyAction, while the board test produces it by
 * tapping neighbours away. The helpers look up the ice and its pieces from the character at each
 * call, so a check reads the state of that moment.
 */
#include "elements/Ice.h"

#include <gtest/gtest.h>

#include <string>
#include "ElementFixture.h"
#include "content/CharacterDatasBuilder.h"

#include "platform/rendering/Animator.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"

namespace OrcaWorks::TrailKnot::LevelElements {
namespace {

using Content::CharacterTemplateParts;
using Content::ElementVisualParts;

class IceTest : public Testing::ElementFixture {
protected:
    static Ice& IceOf(const Character& character) {
        return *character.GetGameObject().Find(CharacterTemplateParts::ICE)->GetComponent<Ice>();
    }
    static Platform::GameObject& IcePart(const Character& character, const char* part) {
        return Part(character, CharacterTemplateParts::ICE, part);
    }
    static float AnimationSpeed(const Character& character) {
        return Model(character).GetComponent<Platform::Animator>()->Speed();
    }
};

TEST_F(IceTest, FrozenCharacterCracksOnTheFirstVacatedNeighbourAndIsFreedByTheSecond) {
    Character& character = Place(LevelElementType::Ice);
    Ice& ice = IceOf(character);
    EXPECT_TRUE(ice.IsActive());
    EXPECT_FALSE(character.IsSelectAvailable());
    EXPECT_TRUE(Model(character).IsActiveSelf()) << "ice leaves the character in view";
    EXPECT_EQ(AnimationSpeed(character), 0.0f) << "the character stands frozen";
    EXPECT_TRUE(IcePart(character, ElementVisualParts::ICE_TOP).IsActiveSelf());
    EXPECT_TRUE(IcePart(character, ElementVisualParts::ICE_BOTTOM).IsActiveSelf());
    EXPECT_FALSE(IcePart(character, ElementVisualParts::ICE_TOP_PARTICLE).IsActiveSelf());
    EXPECT_FALSE(IcePart(character, ElementVisualParts::ICE_BOTTOM_PARTICLE).IsActiveSelf());

    // The signal is sent by hand with a null neighbour, as there is no board here: the ice has to
    // give way without looking at who left.
    character.NeigborDestroyAction(nullptr);
    EXPECT_TRUE(ice.IsTopBroken());
    EXPECT_TRUE(ice.IsActive());
    EXPECT_FALSE(IcePart(character, ElementVisualParts::ICE_TOP).IsActiveSelf());
    EXPECT_TRUE(IcePart(character, ElementVisualParts::ICE_BOTTOM).IsActiveSelf());
    EXPECT_TRUE(
        IcePart(character, ElementVisualParts::ICE_TOP_PARTICLE).GetComponent<Platform::ParticleEffect>()->IsPlaying());
    EXPECT_FALSE(character.IsSelectAvailable()) << "one layer is left";
    EXPECT_EQ(AnimationSpeed(character), 0.0f);

    character.NeigborDestroyAction(nullptr);
    EXPECT_FALSE(ice.IsActive());
    EXPECT_FALSE(IcePart(character, ElementVisualParts::ICE_BOTTOM).IsActiveSelf());
    EXPECT_TRUE(IcePart(character, ElementVisualParts::ICE_BOTTOM_PARTICLE)
                    .GetComponent<Platform::ParticleEffect>()
                    ->IsPlaying());
    EXPECT_FALSE(character.HasActiveLevelElement());
    EXPECT_TRUE(character.IsSelectAvailable());
    EXPECT_EQ(AnimationSpeed(character), 1.0f);
    EXPECT_TRUE(Model(character).IsActiveSelf());
}

// The top piece hides the frozen character, so it wears the character's symbol, for colour-blind players.
TEST_F(IceTest, TheTopPieceWearsTheFrozenCharactersSymbol) {
    // Looks that carry the symbols, as a level's do.
    const Content::CharacterTemplateBuilder marked(Content::CharacterDatasBuilder::Build({}));
    // The character is built as type 1 by a builder that was given its looks; the fixture's own
    // builder was given none, so Place would not do here.
    Character& character = *Platform::Instantiate(marked.Build(1, LevelElementType::Ice))->GetComponent<Character>();
    const std::string symbol = Model(character).GetComponent<Platform::MeshRenderer>()->GetMaterial()->textureName;
    ASSERT_TRUE(symbol.starts_with("symbol:"));
    const auto worn = [&character](const char* part) {
        // A piece may carry several materials, and the symbol is expected on the last of them.
        return IcePart(character, part).GetComponent<Platform::MeshRenderer>()->GetMaterials().back()->textureName;
    };
    EXPECT_EQ(worn(ElementVisualParts::ICE_TOP), symbol);
    EXPECT_EQ(worn(ElementVisualParts::ICE_BOTTOM), "")
        << "one symbol: the character shows its own once the top breaks";
}

// . . .
// A I B   departures of A and then B free the iced character I, one layer each
TEST_F(IceTest, IceBetweenTwoDeparturesCracksThenFreesItsCharacterOnTheBoard) {
    SpawnBoard(3, 2, 3);
    PutOnCell(0, 0);
    Character& frozen = PutOnCell(1, 0, LevelElementType::Ice);
    PutOnCell(2, 0);
    Ice& ice = IceOf(frozen);

    // Row 1 of the board is empty, so the neighbours do not wall the character in: it is the ice
    // that turns this tap down.
    Tap(1, 0);
    EXPECT_FALSE(frozen.IsMoving()) << "a tap on ice is ignored";
    Tap(0, 0);
    EXPECT_TRUE(ice.IsTopBroken());
    EXPECT_TRUE(ice.IsActive()) << "one departure is one signal";
    Tap(1, 0);
    EXPECT_FALSE(frozen.IsMoving());

    Tap(2, 0);
    EXPECT_FALSE(ice.IsActive());
    EXPECT_TRUE(Cell(1, 0)->IsSelectAvailable());
    Tap(1, 0);
    EXPECT_TRUE(frozen.IsMoving());
    // The cell counts as vacated as soon as the tap is taken, while the character is still on its
    // way.
    EXPECT_TRUE(Cell(1, 0)->HasNotCharacter());
}

// Ice out of force does nothing, even when a character still forwards signals to it.
TEST_F(IceTest, BrokenIceIgnoresFurtherSignals) {
    Character& character = Place(LevelElementType::Ice);
    Ice& ice = IceOf(character);
    character.NeigborDestroyAction(nullptr);
    character.NeigborDestroyAction(nullptr);
    ASSERT_FALSE(ice.IsActive());

    // The release has cleared the character's active element, so the broken ice is put back by
    // hand; otherwise the next signal would not reach it.
    character.SetActiveLevelElement(&ice);
    // Half speed is neither the 0 of the frozen state nor the 1 of a release, so a repeat of
    // either would show in the last check.
    Model(character).GetComponent<Platform::Animator>()->SetSpeed(0.5f);
    character.NeigborDestroyAction(nullptr);
    EXPECT_EQ(character.ActiveLevelElement(), &ice) << "no second release";
    EXPECT_EQ(AnimationSpeed(character), 0.5f);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::LevelElements
