/*
 * Tests how the bonus, default and custom controllers load levels, both called directly and driven
 * by the level system. The fixture registers an empty game scene and places a spawn manager; each
 * test then hangs the controllers it needs under the level system's object. A load takes several
 * frames, so a test asks for it, runs frames and only then looks at the boards, the current level
 * and the journal. Boards are recognised by a marker component that the level templates put on
 * their root object.
 */
#include "flow/BaseLevelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FlowJournal.h"
#include "flow/AllLevels.h"
#include "flow/BonusLevelController.h"
#include "flow/BonusLevelData.h"
#include "flow/CustomLevelController.h"
#include "flow/DefaultLevelController.h"
#include "flow/LevelData.h"
#include "flow/LevelSpawnManager.h"
#include "flow/LevelSystem.h"
#include "flow/SceneSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/Template.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::GameObject;
using Platform::LogLevel;

// One path serves for registering the scene builder, for the list of game scenes and for checking
// where a board was spawned, so the three can't drift apart.
constexpr const char* GAME_SCENE = "Scenes/Game.scene";

// Carries no data: Boards() finds a board only by the presence of this component, so a template
// that doesn't add it makes a board the tests can't see.
class BoardMark : public Platform::Component {};

std::shared_ptr<LevelData> MakeLevel(const std::string& id) {
    auto level = std::make_shared<LevelData>();
    level->SetID(id);
    level->LevelTemplate = Platform::Template("Board " + id, [](GameObject& root) { root.AddComponent<BoardMark>(); });
    return level;
}

// The type argument is the controller the level names for itself. The level gets no board template
// here, so nothing carrying a BoardMark comes from it.
template <typename TController = BonusLevelController>
std::shared_ptr<BonusLevelData> MakeBonusLevel(const std::string& id) {
    auto level = std::make_shared<BonusLevelData>();
    level->SetID(id);
    level->SetLevelControllerType<TController>();
    return level;
}

// A controller that notes each time a load raises the curtain.
template <typename TController>
class CurtainWatch : public TController {
public:
    Platform::Routine AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                          LoadingType loadingType) override {
        // This override is a plain function, not a coroutine, so the count goes up when the load
        // calls it, before the returned routine has run to its end.
        ++raised;
        return TController::AppearLoadingWindow(loadingWindow, loadingType);
    }
    int raised = 0;
};

// The game's arrangement: the controllers under the level system, the spawn manager in the main scene and a
// game scene that every level is played in.
class BaseLevelControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        // The builder puts nothing in the scene, so a board found there can only have come from a
        // level load.
        engine().Scenes().RegisterSceneBuilder(GAME_SCENE, [](Platform::Scene&) {});
        auto* scenes = Orca::GetSystem<SceneSystem>();
        scenes->SetGameScenes({SceneReference(GAME_SCENE)});
        scenes->SetStartUp(SceneSystem::StartUp::Caller);
        GameObject::Create("LevelSpawnManager")->AddComponent<LevelSpawnManager>();
        levelSystem = Orca::GetSystem<LevelSystem>();
        // Built last, so events sent during the set-up above are not in the journal.
        journal.emplace();
    }
    void TearDown() override {
        // The journal holds event subscriptions, so it goes before the framework they were made
        // in.
        journal.reset();
        FrameworkTest::TearDown();
    }

    // Creates a child of the level system's object, named after the controller type, and returns
    // the component. It uses levelSystem, so SetUp must have run.
    template <typename TController>
    TController* AddController() {
        return GameObject::CreateChild(Platform::ShortTypeName<TController>(), levelSystem->GetGameObject())
            ->template AddComponent<TController>();
    }

    // Returns the objects rather than their marks, so that a test can also ask which scene a board
    // lies in.
    std::vector<GameObject*> Boards() {
        std::vector<GameObject*> boards;
        for (BoardMark* mark : engine().Scenes().FindComponents<BoardMark>(true))
            boards.push_back(&mark->GetGameObject());
        return boards;
    }

    LevelSystem* levelSystem = nullptr;
    // Optional so that it can be built after the registry and destroyed before the framework,
    // instead of living as long as the fixture.
    std::optional<Testing::FlowJournal> journal;
};

// The first load of each kind of level skips the curtain; the default and custom controllers load the same
// kind (LevelData), so they share the skip, while bonus levels have their own.
TEST_F(BaseLevelControllerTest, OnlyTheFirstLoadOfEachKindOfLevelSkipsTheCurtain) {
    auto* normal = AddController<CurtainWatch<DefaultLevelController>>();
    auto* custom = AddController<CurtainWatch<CustomLevelController>>();
    auto* bonus = AddController<CurtainWatch<BonusLevelController>>();
    struct Step {
        ILevelController* controller;
        std::shared_ptr<ILevel> level;
        // Running totals expected after the step's load, not the change made by it.
        int normalRaised, customRaised, bonusRaised;
    };
    // Load 0 is the first LevelData load and skips the curtain. Load 1 goes through another
    // controller but is the second of that kind, so custom rises to 1. Load 2 is the first bonus
    // load and skips, load 3 brings bonus to 1, and load 4 brings normal to 1.
    const std::vector<Step> steps = {
        {normal, MakeLevel("a"), 0, 0, 0},     {custom, MakeLevel("b"), 0, 1, 0}, {bonus, MakeBonusLevel("x"), 0, 1, 0},
        {bonus, MakeBonusLevel("y"), 0, 1, 1}, {normal, MakeLevel("c"), 1, 1, 1},
    };
    ILevelController* previous = nullptr;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each load is told which controller made the one before it; the first gets null.
        steps[i].controller->LoadLevel(steps[i].level, previous);
        previous = steps[i].controller;
        // Lets the load finish before the next one is asked for, so the final count of loaded
        // events comes to one for each step.
        RunFrames(8);
        EXPECT_EQ(normal->raised, steps[i].normalRaised) << "load " << i;
        EXPECT_EQ(custom->raised, steps[i].customRaised) << "load " << i;
        EXPECT_EQ(bonus->raised, steps[i].bonusRaised) << "load " << i;
    }
    EXPECT_EQ(journal->Count("LevelLoadedEvent"), 5);
}

// A bonus level names its controller; with that controller beside the default one it loads: the game scene is
// made afresh, and a board left by the normal level before it is removed.
TEST_F(BaseLevelControllerTest, ABonusLevelLoadsThroughTheLevelSystemAndTheNormalBoardGoes) {
    AddController<DefaultLevelController>();
    AddController<CustomLevelController>();
    auto* bonusController = AddController<BonusLevelController>();
    auto levels = std::make_shared<AllLevels>();
    // Twelve normal levels, of which index 2 is then replaced by the bonus level. Indices 1 and 3
    // stay normal, so the test goes from normal to bonus and back.
    for (int i = 0; i < 12; ++i) levels->Levels.push_back(MakeLevel("level-" + std::to_string(i)));
    const auto bonus = MakeBonusLevel("bonus");
    levels->Levels[2] = bonus;
    levelSystem->SetAllLevels(levels);
    std::shared_ptr<ILevel> loaded;
    // Drops whatever the set-up recorded, so the list of names compared below starts with the
    // first load.
    journal->Clear();

    levelSystem->ConfigureAndLoadLevel();  // index 1: a normal level
    RunFrames(8);
    // An ASSERT, because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(Boards().size(), 1u);
    EXPECT_EQ(Boards().front()->GetScene()->GetPath(), GAME_SCENE) << "the board is spawned into the game scene";

    levelSystem->SetCurrentLevelNumber(2);
    levelSystem->ConfigureAndLoadLevel();
    RunFrames(8);
    EXPECT_EQ(levelSystem->CurrentLevelController(), bonusController);
    EXPECT_EQ(bonusController->CurrentLevel(), bonus);
    // Two loads give two pairs. The unloaded event comes first in each, even for the first load,
    // which has no earlier level to remove.
    EXPECT_EQ(journal->Names(), (std::vector<std::string>{"LevelUnloadedEvent", "LevelLoadedEvent",
                                                          "LevelUnloadedEvent", "LevelLoadedEvent"}));
    // The bonus level spawns no marked board, so an empty list means that the normal level's board
    // is gone.
    EXPECT_TRUE(Boards().empty());
    EXPECT_TRUE(Orca::GetSystem<SceneSystem>()->IsSceneOpen(GAME_SCENE));

    levelSystem->SetCurrentLevelNumber(3);
    levelSystem->ConfigureAndLoadLevel();  // the spawn manager, kept across the scene reloads, spawns again
    RunFrames(8);
    ASSERT_EQ(Boards().size(), 1u);
    EXPECT_EQ(Boards().front()->GetScene()->GetPath(), GAME_SCENE);
    EXPECT_EQ(journal->Count("LevelLoadedEvent"), 3);
}

// Gives each controller the other's kind of level. Both must log an error and leave the journal
// empty.
TEST_F(BaseLevelControllerTest, ALevelOfAnotherKindIsRefusedWithAnError) {
    auto* bonus = AddController<BonusLevelController>();
    auto* normal = AddController<DefaultLevelController>();
    bonus->LoadLevel(MakeLevel("a"), nullptr);
    // This bonus level names DefaultLevelController as its controller and is still refused by it:
    // the kind of the level's data decides, not the controller it names.
    normal->LoadLevel(MakeBonusLevel<DefaultLevelController>("b"), nullptr);
    RunFrames(8);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BonusLevelController can only load a BonusLevelData level."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DefaultLevelController can only load a LevelData level."));
    // Not even LevelUnloadedEvent is sent, so the refusal comes before the load announces
    // anything.
    EXPECT_EQ(journal->Names(), std::vector<std::string>{});
    EXPECT_EQ(bonus->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::Systems
