/*
 * Checks a barrel that hides its character until a neighbouring place is vacated, then bursts into
 * flying pieces. Tests place a character with the barrel element, or put one on a board, trigger
 * the burst by a neighbour's departure or a direct call, and compare the visible parts and the
 * rigid bodies before and after. The intact and the fractured barrel are two parts of one object,
 * and the burst swaps which of them is active.
 */
#include "elements/Barrel.h"

#include <gtest/gtest.h>

#include <vector>

#include "ElementFixture.h"
#include "platform/physics/Rigidbody.h"

namespace OrcaWorks::TrailKnot::LevelElements {
namespace {

using Content::CharacterTemplateParts;
using Content::ElementVisualParts;
using Platform::Vector3;

class BarrelTest : public Testing::ElementFixture {
protected:
    // Find and GetComponent are dereferenced unchecked, so the character must have the barrel
    // part.
    static Barrel& BarrelOf(const Character& character) {
        return *character.GetGameObject().Find(CharacterTemplateParts::BARREL)->GetComponent<Barrel>();
    }
    static Platform::GameObject& BarrelPart(const Character& character, const char* part) {
        return Part(character, CharacterTemplateParts::BARREL, part);
    }
    // The flag takes in inactive objects: the pieces have to be found before the burst too, while
    // the fractured part is still hidden.
    static std::vector<Platform::Rigidbody*> Pieces(const Character& character) {
        std::vector<Platform::Rigidbody*> pieces;
        BarrelPart(character, ElementVisualParts::BARREL_FRACTURE).GetComponentsInChildren(pieces, true);
        return pieces;
    }
};

TEST_F(BarrelTest, FirstVacatedNeighbourBurstsTheBarrelAndShowsTheCharacter) {
    Character& character = Place(LevelElementType::Barrel, {2, 0, 1});
    Barrel& barrel = BarrelOf(character);
    EXPECT_FALSE(Model(character).IsActiveSelf()) << "the barrel hides the character";
    EXPECT_FALSE(character.IsSelectAvailable());
    EXPECT_TRUE(BarrelPart(character, ElementVisualParts::BARREL_FULL).IsActiveSelf());
    EXPECT_FALSE(BarrelPart(character, ElementVisualParts::BARREL_FRACTURE).IsActiveSelf());
    const std::vector<Platform::Rigidbody*> pieces = Pieces(character);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(Content::ElementVisualBuilder::BARREL_PIECE_COUNT));
    pieces[0]->SetMass(5.0f);  // the burst changes velocities directly, whatever the mass

    // The burst doesn't depend on which neighbour left, so none has to be passed.
    character.NeigborDestroyAction(nullptr);
    EXPECT_TRUE(barrel.IsBroken());
    EXPECT_TRUE(barrel.IsActive()) << "the barrel stays in force; the character just stops listening";
    EXPECT_FALSE(character.HasActiveLevelElement());
    EXPECT_TRUE(character.IsSelectAvailable());
    EXPECT_TRUE(Model(character).IsActiveSelf());
    EXPECT_FALSE(BarrelPart(character, ElementVisualParts::BARREL_FULL).IsActiveSelf());
    EXPECT_TRUE(BarrelPart(character, ElementVisualParts::BARREL_FRACTURE).IsActiveSelf());
    const Vector3 centre = barrel.GetTransform().Position();
    // Taken from the piece that was made heavier. A push divided by mass would make it slower than
    // the others and fail the comparison below.
    const float speed = pieces[0]->Velocity().Magnitude();
    for (Platform::Rigidbody* piece : pieces) {
        Vector3 outwards = piece->GetTransform().Position() - centre;
        outwards.y = 0.0f;  // sideways from the barrel's axis
        // A positive dot product means that the piece moves away from the axis; a piece pushed
        // inwards would give a negative one.
        EXPECT_GT(Vector3::Dot(piece->Velocity(), outwards), 0.0f) << piece->GetGameObject().GetName();
        EXPECT_NEAR(piece->Velocity().Magnitude(), speed, 1e-4f) << "pieces at equal distance, equal push";
    }

    // At 60 frames a second 0.8 s is 48 frames. One frame before the end the pieces still have
    // some size, which pins the length of the shrink from both sides.
    RunFrames(47);
    EXPECT_GT(pieces[1]->GetTransform().LocalScale().x, 0.0f);
    RunFrames(1);  // the pieces' 0.8 s shrink
    for (Platform::Rigidbody* piece : pieces)
        EXPECT_TRUE(Vector3::Approximately(piece->GetTransform().LocalScale(), Vector3::Zero()));
}

// . .
// R A   A's departure bursts the barrel R
TEST_F(BarrelTest, FirstDepartureNextToTheBarrelFreesItsCharacterOnTheBoard) {
    SpawnBoard(2, 2, 3);
    Character& covered = PutOnCell(0, 0, LevelElementType::Barrel);
    PutOnCell(1, 0);

    // Tapped before the burst as well, so that the same tap working later can be put down to the
    // broken barrel.
    Tap(0, 0);
    EXPECT_FALSE(covered.IsMoving()) << "a tap on a barrel is ignored";
    Tap(1, 0);
    EXPECT_TRUE(BarrelOf(covered).IsBroken());
    EXPECT_TRUE(Model(covered).IsActiveSelf());
    Tap(0, 0);
    EXPECT_TRUE(covered.IsMoving());
}

TEST_F(BarrelTest, BreaksOnlyOnce) {
    Character& character = Place(LevelElementType::Barrel);
    Barrel& barrel = BarrelOf(character);
    barrel.BreakBarrel();
    const std::vector<Platform::Rigidbody*> pieces = Pieces(character);
    const Vector3 firstPush = pieces[0]->Velocity();
    // Serves as a marker: a second burst would hide the intact part again. In play it stays hidden
    // after the first.
    BarrelPart(character, ElementVisualParts::BARREL_FULL).SetActive(true);

    barrel.BreakBarrel();
    // No frame runs between the two calls, so only a second push could change the velocity; exact
    // equality is right here.
    EXPECT_EQ(pieces[0]->Velocity(), firstPush);
    EXPECT_TRUE(BarrelPart(character, ElementVisualParts::BARREL_FULL).IsActiveSelf());
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::LevelElements
