/*
 * Loads levels into a GameSession on a live engine and checks what is left on the board: after a
 * win, after two requests in one frame, around a bonus level, and for an index past the list. The
 * loading tests ask for a level, run the engine, then count the GridManager components in its
 * scenes, where a normal level must leave exactly one. The last test starts at the main menu
 * instead and inspects its buttons. Engine and systems are reached through static accessors, so a
 * session must be built before a test asks for a system.
 */
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/GameAudio.h"
#include "audio/UiSoundComponent.h"
#include "board/GridManager.h"
#include "content/AudioLibraryReader.h"
#include "content/LevelLoader.h"
#include "flow/AllLevels.h"
#include "flow/BonusLevelController.h"
#include "flow/BonusLevelData.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "support/FrameworkTest.h"
#include "ui/MainMenuWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

class GameSessionTest : public Testing::FrameworkTest {
protected:
    static Content::LoadedLevel Shipped(const std::string& name) {
        return Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/" + name + ".json");
    }

    // Searches the scenes afresh on each call. A load replaces the board, so tests keep a board's
    // character count across loads and not its pointer.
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
    // Taken before the next load removes this board. It tells the two boards apart later, which
    // works only while level01 and level02 differ in their character counts.
    const int firstCharacters = Boards()[0]->GetAvailableCharacterCount();

    // The win is forced through the state system with no tap played; the second of engine time
    // that follows lets it take effect before IsWon is read.
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    states->StartGame();
    states->WinGame();
    Platform::Engine::Current().RunSeconds(1.0);
    ASSERT_TRUE(session.IsWon());

    session.LoadLevel(1);
    ASSERT_TRUE(session.RunUntilReady()) << "a won game moves to ready when the next level has loaded";
    EXPECT_FALSE(session.IsWon());
    ASSERT_EQ(Boards().size(), 1u) << "the old board is gone";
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

    // No frame runs between these two requests, so the second arrives while the first is still
    // fresh.
    session.LoadLevel(0);
    session.LoadLevel(1);
    Platform::Engine::Current().RunSeconds(0.5);
    ASSERT_EQ(Boards().size(), 1u);
    // One board alone would not show which request won; the count noted from level02's first load
    // does.
    EXPECT_EQ(Boards()[0]->GetAvailableCharacterCount(), secondCharacters);
    EXPECT_TRUE(session.IsReady());
}

// A bonus level names its own controller, which the game places beside the default one: it loads behind the
// curtain, the board of the level before it goes, and the game is ready; the next normal level gets a board again.
TEST_F(GameSessionTest, ABonusLevelLoadsBetweenNormalLevels) {
    const Content::LoadedLevel first = Shipped("level01");
    const Content::LoadedLevel second = Shipped("level02");
    GameSession session(std::vector{first.data, second.data}, 1);
    auto levels = std::make_shared<Systems::AllLevels>();
    auto bonus = std::make_shared<Systems::BonusLevelData>();
    bonus->SetLevelControllerType<Systems::BonusLevelController>();
    // The session itself knows only the two normal levels. This list of three goes straight to the
    // level system, so the loads below go through that system and not through session.LoadLevel.
    levels->Levels = {first.data, bonus, second.data};
    auto* levelSystem = Systems::Orca::GetSystem<Systems::LevelSystem>();
    levelSystem->SetAllLevels(levels);

    for (const int index : {0, 1, 2}) {
        // The number counts from zero here: 1 picks the bonus entry, the one pass that expects no
        // board.
        levelSystem->SetCurrentLevelNumber(index);
        levelSystem->ConfigureAndLoadLevel();
        // A bonus level leaves the game ready, with no play to end: the next load starts from ready itself.
        Platform::Engine::Current().RunSeconds(1.0);
        ASSERT_TRUE(session.RunUntilReady()) << "level " << index;
        EXPECT_EQ(levelSystem->CurrentLevel(), levels->Levels[static_cast<std::size_t>(index)]);
        EXPECT_EQ(Boards().size(), index == 1 ? 0u : 1u) << "level " << index;
    }
}

TEST_F(GameSessionTest, LoadingALevelOutsideTheListIsRefused) {
    const Content::LoadedLevel only = Shipped("level01");
    GameSession session(std::vector{only.data}, 1);
    // With one level in the list only index 0 is valid, so 1 is the first index past the end.
    EXPECT_THROW(session.LoadLevel(1), std::out_of_range);
}

TEST_F(GameSessionTest, ServicesStartedWithTheSessionComeBeforeTheMainMenuSoItsButtonsClick) {
    const Content::LoadedLevel only = Shipped("level01");
    GameSession session(std::vector{only.data}, 1, GameSession::Start::MainMenu, GameSession::DefaultContentDir(), [] {
        Systems::GameAudio::Start(Content::AudioLibraryReader::Load(TRAILKNOT_SOURCE_DIR "/content/audio"));
    });
    Platform::Engine::Current().RunFrames(1);  // the menu the game shows registers as it starts
    auto* menu = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<UIs::MainMenuWindow>();
    ASSERT_NE(menu, nullptr);
    for (const char* button : {"Play", "Settings"}) {
        // The path is relative to the menu's own object, "SafeArea/Play" for the first button. The
        // null check has to stop the test, since the next line dereferences the result.
        const Platform::GameObject* object = menu->GetGameObject().Find(std::string("SafeArea/") + button);
        ASSERT_NE(object, nullptr) << button;
        EXPECT_NE(object->GetComponent<Systems::UiSoundComponent>(), nullptr) << button;
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
