/*
 * Tests what one default controller does with a second load, asked for either after the first has
 * finished or while it is still under way. The controller and the spawn manager stand on objects
 * of their own, and LoadLevel is called directly rather than through the level system. Each board
 * carries the id of its level, so a test can tell which load the remaining board came from.
 */
#include "flow/DefaultLevelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FlowJournal.h"
#include "flow/LevelData.h"
#include "flow/LevelSpawnManager.h"
#include "flow/LevelSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

// Marks a spawned board with the level it was made for.
class BoardMark : public Platform::Component {
public:
    explicit BoardMark(std::string levelId) : levelId(std::move(levelId)) {}
    std::string levelId;
};

std::shared_ptr<LevelData> MakeLevel(const std::string& id) {
    auto level = std::make_shared<LevelData>();
    level->SetID(id);
    // The builder captures the id by value: it runs when the board is spawned, after MakeLevel has
    // returned, when a captured reference could dangle.
    level->LevelTemplate =
        Platform::Template("Board " + id, [id](Platform::GameObject& root) { root.AddComponent<BoardMark>(id); });
    return level;
}

class DefaultLevelControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        Orca::GetSystem<LevelSystem>();
        spawnManager = Platform::GameObject::Create("LevelSpawnManager")->AddComponent<LevelSpawnManager>();
        controller = Platform::GameObject::Create("LevelController")->AddComponent<DefaultLevelController>();
        journal.emplace();
    }
    void TearDown() override {
        journal.reset();
        FrameworkTest::TearDown();
    }

    // Comparing the returned ids with {"b"} checks two things at once: that one board is left and
    // that it is the right one.
    std::vector<std::string> Boards() {
        std::vector<std::string> ids;
        for (const BoardMark* mark : engine().Scenes().FindComponents<BoardMark>(true)) ids.push_back(mark->levelId);
        return ids;
    }

    LevelSpawnManager* spawnManager = nullptr;
    DefaultLevelController* controller = nullptr;
    std::optional<Testing::FlowJournal> journal;
};

TEST_F(DefaultLevelControllerTest, RetryReplacesTheBoardAndReportsTheLevelOnce) {
    controller->LoadLevel(MakeLevel("a"), nullptr);
    // Three frames let the first load finish. Asked for at once or one frame later, the second
    // load would cancel it, as OverlappingLoadsTest shows, and a LevelLoadedEvent would be missing
    // below.
    RunFrames(3);
    controller->LoadLevel(MakeLevel("b"), controller);
    RunFrames(5);  // the second load also frees memory between the boards
    EXPECT_EQ(Boards(), std::vector<std::string>{"b"});
    EXPECT_EQ(journal->Names(), (std::vector<std::string>{"LevelUnloadedEvent", "LevelLoadedEvent",
                                                          "LevelUnloadedEvent", "LevelLoadedEvent"}));
}

// However close together loads are asked for, the last one wins and only its board is left.
class OverlappingLoadsTest : public DefaultLevelControllerTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of frames between the two requests: with 0 both fall in the same
// frame, with 1 the first load has had a frame to get going.
TEST_P(OverlappingLoadsTest, LoadAskedForDuringAnotherLeavesOnlyItsOwnBoard) {
    const int framesBetween = GetParam();
    controller->LoadLevel(MakeLevel("a"), controller);
    RunFrames(framesBetween);
    controller->LoadLevel(MakeLevel("b"), controller);
    RunFrames(4);
    EXPECT_EQ(Boards(), std::vector<std::string>{"b"});
    EXPECT_EQ(journal->Count("LevelLoadedEvent"), 1) << "the cancelled load is never reported";
    EXPECT_EQ(controller->CurrentLevel()->ID(), "b");
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(spawnManager->InstantiatedLevel(), nullptr);
    // The spawn manager's own record must agree with the scene: it has to point at the second
    // board, not at one from the cancelled load.
    EXPECT_EQ(spawnManager->InstantiatedLevel()->GetComponent<BoardMark>()->levelId, "b");
}

INSTANTIATE_TEST_SUITE_P(FramesApart, OverlappingLoadsTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace OrcaWorks::Systems
