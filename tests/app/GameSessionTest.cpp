/*
 * Checks that GameSession keeps one board in the scene however levels follow each other, and that
 * it refuses an index outside its list. A session is built on a list of level data, LoadLevel asks
 * for one of them by index, and RunUntilReady runs frames until it can be played. The tests look
 * at the result from outside, by counting the grid managers in the engine's scenes and comparing
 * how many characters they hold.
 */
#include "commands/GameSession.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

class GameSessionTest : public Testing::FrameworkTest {
protected:
    static Content::LoadedLevel Shipped(const std::string& name) {
        return Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/" + name + ".json");
    }

    // Searches the scenes anew on each call. Don't keep the pointers across a LoadLevel, which
    // replaces the board.
    static std::vector<Grids::GridManager*> Boards() {
        return Platform::Engine::Current().Scenes().FindComponents<Grids::GridManager>();
    }
};

TEST_F(GameSessionTest, NextLevelReplacesTheBoardOfAWonOne) {
    const Content::LoadedLevel first = Shipped("level01");
    const Content::LoadedLevel second = Shipped("level02");
    GameSession session(std::vector{first.data, second.data}, 1);
    EXPECT_EQ(session.LevelCount(), 2u);
    EXPECT_TRUE(Boards().empty()) << "no level loads before it is asked for";

    session.LoadLevel(0);
    ASSERT_TRUE(session.RunUntilReady());
    ASSERT_EQ(Boards().size(), 1u);
    // Kept as a number, since this board is gone by the time of the comparison.
    const int firstCharacters = Boards()[0]->GetAvailableCharacterCount();

    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    states->StartGame();
    states->WinGame();
    Platform::Engine::Current().RunSeconds(1.0);
    ASSERT_TRUE(session.IsWon());

    session.LoadLevel(1);
    ASSERT_TRUE(session.RunUntilReady()) << "a won game moves to ready when the next level has loaded";
    EXPECT_FALSE(session.IsWon());
    ASSERT_EQ(Boards().size(), 1u) << "the old board is gone";
    // Tells the boards apart by their character counts, so level01 and level02 must go on having
    // different ones.
    EXPECT_NE(Boards()[0]->GetAvailableCharacterCount(), firstCharacters);
}

// Next and retry pressed in one frame: only the level asked for last is on the board.
TEST_F(GameSessionTest, TwoLoadsInOneFrameLeaveOneBoard) {
    const Content::LoadedLevel first = Shipped("level01");
    const Content::LoadedLevel second = Shipped("level02");
    GameSession session(std::vector{first.data, second.data}, 1);
    session.LoadLevel(1);
    ASSERT_TRUE(session.RunUntilReady());
    const int secondCharacters = Boards().at(0)->GetAvailableCharacterCount();

    // No frame runs between the two calls, so the second request comes before the first could be
    // played out.
    session.LoadLevel(0);
    session.LoadLevel(1);
    Platform::Engine::Current().RunSeconds(0.5);
    ASSERT_EQ(Boards().size(), 1u);
    EXPECT_EQ(Boards()[0]->GetAvailableCharacterCount(), secondCharacters);
    EXPECT_TRUE(session.IsReady());
}

TEST_F(GameSessionTest, LoadingALevelOutsideTheListIsRefused) {
    const Content::LoadedLevel only = Shipped("level01");
    GameSession session(std::vector{only.data}, 1);
    // Indices start at 0, so 1 is the first one past a list of one level.
    EXPECT_THROW(session.LoadLevel(1), std::out_of_range);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
