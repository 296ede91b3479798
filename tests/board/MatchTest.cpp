/*
 * Checks that a pair of cells is equal, and hashes equally, in either order, as a hash container
 * needs, while each getter still returns the cell given in its place.
 */
#include <gtest/gtest.h>

#include "board/GridElement.h"
#include "board/Match.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::Grids {
namespace {

class MatchTest : public OrcaWorks::Testing::EngineTest {};

TEST_F(MatchTest, EqualityAndHashIgnoreTheOrderOfTheCells) {
    GridElement* a = Platform::GameObject::Create("A")->AddComponent<GridElement>();
    GridElement* b = Platform::GameObject::Create("B")->AddComponent<GridElement>();
    GridElement* c = Platform::GameObject::Create("C")->AddComponent<GridElement>();
    const MatchHash hash;

    EXPECT_EQ(Match(a, b), Match(b, a));
    EXPECT_EQ(hash(Match(a, b)), hash(Match(b, a)));
    EXPECT_FALSE(Match(a, b) == Match(a, c));
    // A cell paired with itself shares a cell with the other pair, yet one common member must not
    // be enough for equality.
    EXPECT_FALSE(Match(a, a) == Match(a, b));
    EXPECT_EQ(Match(a, b).GridElement1(), a);
    EXPECT_EQ(Match(a, b).GridElement2(), b);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids
