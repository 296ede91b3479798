/*
 * Runs a LevelSystem on a GameObject beside controllers that only record, and checks which level
 * index is played, which number is shown and which controller gets the load. A test builds the
 * system with CreateSystem, moves the index by won games or by setting it, then calls
 * ConfigureAndLoadLevel and reads the outcome from the controller's `loads`, the system's getters
 * and the log. Indexes past the list, restarts with a saved index and the order of events over
 * whole games are covered too. After RestartApplication a test has to call CreateRegistry and
 * CreateSystem again before it goes on.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FlowJournal.h"
#include "flow/BonusLevelData.h"
#include "flow/GameStateSystem.h"
#include "flow/GameWonState.h"
#include "flow/LevelData.h"
#include "flow/LevelSystem.h"
#include "framework/EventSubscriptions.h"
#include "persistence/SaveSystem.h"
#include "platform/objects/GameObject.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::GameObject;
using Platform::LogLevel;

const char* const OUT_OF_RANGE_ERROR = "CurrentLevel number is out of index of AllLevels.";

// A controller that records the loads it is asked for; with `reportsLoads` it finishes each load at once
// the way a real controller ends up doing: unloaded, then loaded.
class RecordingController : public Platform::Component, public ILevelController {
public:
    // `previous` is only compared with other pointers, never followed, so it may outlive the
    // controller it names.
    struct Load {
        std::string levelId;
        ILevelController* previous;
    };

    // The load is noted before the early return, so `loads` is filled in both modes. Without
    // `reportsLoads` the system never hears that the level arrived, and the level stays current
    // but not ready.
    void LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) override {
        loads.push_back({level->ID(), previousLevelController});
        if (!reportsLoads) return;
        ILevelSystem* levelSystem = Orca::GetSystem<LevelSystem>();
        // Unloaded has to come before loaded: the event journal test expects LevelUnloadedEvent,
        // GameReadyEvent and LevelLoadedEvent in that order for each load.
        levelSystem->LevelUnLoaded();
        levelSystem->LevelLoaded(level, {});
    }
    // The lone co_return makes the function a coroutine that ends without doing any work.
    Platform::Routine LoadLevelAssetsAndConfiguration() override { co_return; }
    Platform::Routine UnLoadLevelAssetsAndConfiguration() override { co_return; }

    std::vector<Load> loads;
    bool reportsLoads = false;
};
// Adds nothing but a class of its own. Because it derives from RecordingController, a lookup that
// accepted derived classes would mix the two up, which the test of exact classes relies on.
class OtherController : public RecordingController {};
// No test adds this one to an object, so a level that asks for it finds no controller.
class UnplacedController : public RecordingController {};

// The template argument is the controller class the level asks for. The default matches the
// controller that CreateSystem puts on the system's object.
template <typename TController = RecordingController>
std::shared_ptr<LevelData> MakeLevel(const std::string& id) {
    auto level = std::make_shared<LevelData>();
    level->SetID(id);
    level->SetLevelControllerType<TController>();
    return level;
}

// Levels "level-0" to "level-<count - 1>", all loaded by RecordingController.
std::shared_ptr<AllLevels> MakeLevels(int count) {
    auto levels = std::make_shared<AllLevels>();
    for (int i = 0; i < count; ++i) levels->Levels.push_back(MakeLevel("level-" + std::to_string(i)));
    return levels;
}

// Sends the event directly, without the GameStateSystem, so a test can count wins without loading
// or playing a level in between.
void SendGameWon() { EventManager::Send(GameWonEvent::Create(std::make_shared<GameWonState>())); }

class LevelSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
    }

    // Places the system with a RecordingController on its object, as the main scene does; `configure` may
    // add more controllers before the object becomes active.
    LevelSystem& CreateSystem(std::shared_ptr<AllLevels> levels,
                              const std::function<void(GameObject&)>& configure = {}) {
        systemObject = GameObject::Create("LevelSystem");
        // The object stays inactive until the controllers, the system and its list are in place,
        // so the system does not become active half set up.
        systemObject->SetActive(false);
        controller = systemObject->AddComponent<RecordingController>();
        if (configure) configure(*systemObject);
        LevelSystem* system = systemObject->AddComponent<LevelSystem>();
        system->SetAllLevels(std::move(levels));
        systemObject->SetActive(true);
        return *system;
    }

    // Looks only at the controller on the system's own object; a load taken by an OtherController
    // does not show here. Before the first load the result is an empty string.
    std::string LastLoadedId() const { return controller->loads.empty() ? "" : controller->loads.back().levelId; }

    // Both pointers are overwritten by each CreateSystem call, so in a test that builds several
    // systems they refer to the newest one.
    GameObject* systemObject = nullptr;
    RecordingController* controller = nullptr;
};

TEST_F(LevelSystemTest, LevelDataDefaults) {
    const LevelData level;
    EXPECT_EQ(level.LevelControllerType(), "DefaultLevelController");
    EXPECT_FLOAT_EQ(level.timer, 120.0f);
    EXPECT_TRUE(level.targetTypes.empty());
    EXPECT_FALSE(level.LevelTemplate.IsValid());
    EXPECT_EQ(BonusLevelData().LevelControllerType(), "DefaultLevelController");
}

TEST_F(LevelSystemTest, NewGamePlaysIndexOneShownAsOne) {
    LevelSystem& system = CreateSystem(MakeLevels(15));

    system.ConfigureAndLoadLevel();

    EXPECT_EQ(LastLoadedId(), "level-1");
    EXPECT_EQ(system.CurrentLevel()->ID(), "level-1");
    EXPECT_EQ(system.CurrentLevelController(), controller);
    EXPECT_EQ(system.CurrentLevelNumber(), 1);
    EXPECT_EQ(system.HighestLevelNumber(), 1);
    // The controller recorded the load but did not report it as finished, so the level is current
    // without being ready.
    EXPECT_FALSE(system.IsLevelReady());
}

// `wins` counts from a new game, which starts at index 1. `playedIndex` is a place in the list and
// loops, while `shownNumber` keeps growing by one with each win.
struct ProgressionCase {
    int levelCount;
    int wins;
    int playedIndex;
    int shownNumber;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// in place of its raw bytes.
void PrintTo(const ProgressionCase& c, std::ostream* os) { *os << c.levelCount << " levels, " << c.wins << " wins"; }

class LevelProgressionTest : public LevelSystemTest, public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(LevelProgressionTest, WinsAdvanceThenLoopBackToIndexTen) {
    const ProgressionCase& c = GetParam();
    LevelSystem& system = CreateSystem(MakeLevels(c.levelCount));

    // No level is loaded between the wins, so the single load afterwards shows where all of them
    // together have led.
    for (int i = 0; i < c.wins; ++i) SendGameWon();
    system.ConfigureAndLoadLevel();

    EXPECT_EQ(LastLoadedId(), "level-" + std::to_string(c.playedIndex));
    EXPECT_EQ(system.CurrentLevelNumber(), c.playedIndex);
    EXPECT_EQ(system.HighestLevelNumber(), c.shownNumber);
    // Looping back is the regular end of the list, not an error, so the message of the
    // out-of-range fallback must not appear.
    EXPECT_EQ(log.Count(OUT_OF_RANGE_ERROR), 0);
}

// With 15 levels the last index is 14. After 13 wins the index is 1 + 13 = 14; the 14th win would
// give 15 and goes to 10 instead; the 15th gives 11, and the 19th passes the end again and returns
// to 10. With 11 levels index 10 is itself the last one, so every win from there on stays on it.
INSTANTIATE_TEST_SUITE_P(Lists, LevelProgressionTest,
                         ::testing::Values(ProgressionCase{15, 0, 1, 1}, ProgressionCase{15, 13, 14, 14},
                                           ProgressionCase{15, 14, 10, 15}, ProgressionCase{15, 15, 11, 16},
                                           ProgressionCase{15, 19, 10, 20}, ProgressionCase{11, 9, 10, 10},
                                           ProgressionCase{11, 10, 10, 11}, ProgressionCase{11, 13, 10, 14}),
                         [](const ::testing::TestParamInfo<ProgressionCase>& testCase) {
                             return std::to_string(testCase.param.levelCount) + "Levels" +
                                    std::to_string(testCase.param.wins) + "Wins";
                         });

// `choose` sets the index in one of several ways before the load. `shownNumber` tells them apart:
// SetLevelIndex(0) also moves the highest number to 0, while the other cases leave it at the 1 of
// a new game.
struct IndexCase {
    const char* name;
    std::function<void(LevelSystem&)> choose;
    int playedIndex;
    int shownNumber;
    bool reportsOutOfRange;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class LevelIndexTest : public LevelSystemTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LevelIndexTest, OutOfRangeIndexFallsBackToIndexTen) {
    const IndexCase& c = GetParam();
    LevelSystem& system = CreateSystem(MakeLevels(15));

    c.choose(system);
    system.ConfigureAndLoadLevel();

    EXPECT_EQ(LastLoadedId(), "level-" + std::to_string(c.playedIndex));
    EXPECT_EQ(system.CurrentLevelNumber(), c.playedIndex);
    EXPECT_EQ(system.HighestLevelNumber(), c.shownNumber);
    EXPECT_EQ(log.Contains(LogLevel::Error, OUT_OF_RANGE_ERROR), c.reportsOutOfRange);
}

// An ID is compared with case, so "LEVEL-3" is as unknown as "level-99", and both end at index 10
// with the error logged. Index 20 is past the 15 levels and ends there too. Index 0 is valid,
// although a new game does not start on it.
INSTANTIATE_TEST_SUITE_P(
    Choices, LevelIndexTest,
    ::testing::Values(
        IndexCase{"KnownId", [](LevelSystem& s) { s.SetCurrentLevelNumberViaID("level-3"); }, 3, 1, false},
        IndexCase{"UnknownId", [](LevelSystem& s) { s.SetCurrentLevelNumberViaID("level-99"); }, 10, 1, true},
        IndexCase{"IdInOtherCase", [](LevelSystem& s) { s.SetCurrentLevelNumberViaID("LEVEL-3"); }, 10, 1, true},
        IndexCase{"IndexFromALongerList", [](LevelSystem& s) { s.SetCurrentLevelNumber(20); }, 10, 1, true},
        IndexCase{"IndexZero", [](LevelSystem& s) { s.SetLevelIndex(0); }, 0, 0, false}),
    [](const ::testing::TestParamInfo<IndexCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(LevelSystemTest, FirstLevelWithTheIdIsChosen) {
    auto levels = MakeLevels(15);
    // Now indexes 4 and 7 both carry "level-4", and the lower one must win.
    levels->Levels[7]->SetID("level-4");
    LevelSystem& system = CreateSystem(levels);

    system.SetCurrentLevelNumberViaID("level-4");

    EXPECT_EQ(system.CurrentLevelNumber(), 4);
}

TEST_F(LevelSystemTest, WithoutALevelToFallBackOnNothingIsLoaded) {
    // Two ways to have nothing to fall back on: no list at all, and a list of 5 in which both the
    // chosen index 7 and the fallback index 10 are missing.
    for (std::shared_ptr<AllLevels> levels : {std::shared_ptr<AllLevels>(), MakeLevels(5)}) {
        LevelSystem& system = CreateSystem(levels);
        system.SetLevelIndex(7);

        system.ConfigureAndLoadLevel();

        EXPECT_TRUE(log.Contains(LogLevel::Error, OUT_OF_RANGE_ERROR));
        // The index has moved to the fallback even though no level is there; only the level and
        // its controller are null.
        EXPECT_EQ(system.CurrentLevelNumber(), LevelSystem::LOOP_LEVEL_INDEX);
        EXPECT_EQ(system.CurrentLevel(), nullptr);
        EXPECT_EQ(system.CurrentLevelController(), nullptr);
        EXPECT_TRUE(controller->loads.empty());
        // The object and the log entries must go before the next round, or the first round's
        // system would still be around and its error would satisfy the second round's check.
        systemObject->DestroyImmediate();
        log.Clear();
    }
}

TEST_F(LevelSystemTest, LevelGoesToTheFirstActiveControllerOfExactlyItsClass) {
    auto levels = MakeLevels(15);
    levels->Levels[1] = MakeLevel<OtherController>("other");
    levels->Levels[3] = MakeLevel<UnplacedController>("unplaced");
    OtherController* activeOther = nullptr;
    LevelSystem& system = CreateSystem(levels, [&](GameObject& object) {
        // The inactive controller comes first among the children, so it has to be passed over for
        // being inactive; the one in "Second" is active but comes later, so it has to lose by
        // order.
        GameObject* inactive = GameObject::CreateChild("Inactive", object);
        inactive->AddComponent<OtherController>();
        inactive->SetActive(false);
        activeOther = GameObject::CreateChild("Active", object)->AddComponent<OtherController>();
        GameObject::CreateChild("Second", object)->AddComponent<OtherController>();
    });

    system.ConfigureAndLoadLevel();  // index 1: "other"
    ASSERT_EQ(activeOther->loads.size(), 1u);
    EXPECT_EQ(activeOther->loads[0].previous, nullptr);
    // RecordingController is a base of OtherController, yet only its own class is taken.
    EXPECT_TRUE(controller->loads.empty());

    SendGameWon();
    system.ConfigureAndLoadLevel();  // index 2
    SendGameWon();
    system.ConfigureAndLoadLevel();  // index 3: nobody loads it
    EXPECT_EQ(system.CurrentLevelController(), nullptr);
    // There was no win since the last call, so index 3 is tried again, this time with a null
    // previous controller, which must not cause trouble.
    system.ConfigureAndLoadLevel();  // index 3 again: the level before had no controller either

    ASSERT_EQ(controller->loads.size(), 1u);
    EXPECT_EQ(controller->loads[0].levelId, "level-2");
    // The previous controller is the one that loaded index 1, although its class differs from the
    // one that loads index 2.
    EXPECT_EQ(controller->loads[0].previous, activeOther);
    EXPECT_EQ(activeOther->loads.size(), 1u);
    // A level without a controller is not treated as an error: nothing above Information may be in
    // the log.
    for (const Platform::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, LogLevel::Information) << entry.message;
}

TEST_F(LevelSystemTest, RetryHandsTheControllerItselfAsThePreviousOne) {
    LevelSystem& system = CreateSystem(MakeLevels(15));

    system.ConfigureAndLoadLevel();
    // Without a win in between, the second call loads the same index again, and the controller in
    // use is handed to itself.
    system.ConfigureAndLoadLevel();

    ASSERT_EQ(controller->loads.size(), 2u);
    EXPECT_EQ(controller->loads[0].previous, nullptr);
    EXPECT_EQ(controller->loads[1].previous, controller);
    EXPECT_EQ(controller->loads[1].levelId, "level-1");
}

TEST_F(LevelSystemTest, LevelNumbersSurviveARestart) {
    CreateSystem(MakeLevels(15));
    SendGameWon();
    SendGameWon();
    // The save is inspected after the pause and before the restart, so the values are known to be
    // stored by then. A new game starts at 1, and two wins make it 3.
    engine().SetApplicationPaused(true);
    const SaveSystem& save = *Orca::GetSystem<SaveSystem>();
    // The default 0 differs from the expected 3, so a missing key fails the check instead of
    // passing unnoticed.
    EXPECT_EQ(save.Get<int>("Orca.Level.CurrentLevelNumber", 0), 3);
    EXPECT_EQ(save.Get<int>("Orca.Level.HighestLevelNumber", 0), 3);
    RestartApplication();
    CreateRegistry();

    LevelSystem& system = CreateSystem(MakeLevels(15));
    system.ConfigureAndLoadLevel();

    EXPECT_EQ(system.CurrentLevelNumber(), 3);
    EXPECT_EQ(system.HighestLevelNumber(), 3);
    EXPECT_EQ(LastLoadedId(), "level-3");
}

// A save from a longer list (or from before the list shrank) holds an index the list no longer has: it is
// clamped as soon as both the list and the save are in, in either order, and no load has to fall back.
TEST_F(LevelSystemTest, ASavedIndexPastTheListIsClampedOnLoad) {
    struct Case {
        int savedIndex;
        int listLength;
        bool listBeforeLoad;
        int clampedIndex;
    };
    // 20 saved for 15 levels becomes 10, the loop index. For 5 levels there is no index 10, so the
    // last one, 4, is taken. 15 is the first index past a list of 15 and is clamped; 14 is the
    // last valid one and stays.
    const Case cases[] = {{20, 15, true, 10},  {20, 15, false, 10}, {15, 15, true, 10},
                          {14, 15, false, 14}, {20, 5, true, 4},    {20, 5, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedIndex << " saved, " << c.listLength << " levels, list "
                                        << (c.listBeforeLoad ? "before" : "after") << " the load");
        // The save is made with 25 levels, so each saved index is valid at the time it is set.
        CreateSystem(MakeLevels(25)).SetCurrentLevelNumber(c.savedIndex);
        engine().SetApplicationPaused(true);
        RestartApplication();
        CreateRegistry();
        // Drops what was logged while the save was prepared, so the check below sees only messages
        // from the clamped load.
        log.Clear();

        // A null list lets the system become active without levels; the next line then supplies
        // them, which covers the other order of arrival.
        LevelSystem& system = CreateSystem(c.listBeforeLoad ? MakeLevels(c.listLength) : nullptr);
        if (!c.listBeforeLoad) system.SetAllLevels(MakeLevels(c.listLength));
        // Checked before ConfigureAndLoadLevel, since the clamping must not wait for a load.
        EXPECT_EQ(system.CurrentLevelNumber(), c.clampedIndex);
        system.ConfigureAndLoadLevel();
        EXPECT_EQ(LastLoadedId(), "level-" + std::to_string(c.clampedIndex));
        EXPECT_FALSE(log.Contains(LogLevel::Error, OUT_OF_RANGE_ERROR));
        RestartApplication();
        CreateRegistry();
    }
}

// Notes what a LevelLoadedEvent carries.
struct LevelLoadedProbe {
    LevelLoadedProbe() { subscriptions.Add(this, &LevelLoadedProbe::OnLoaded); }
    void OnLoaded(const LevelLoadedEvent& e) {
        level = e.LevelData();
        reference = e.Reference();
    }
    std::shared_ptr<ILevel> level;
    std::any reference;
    // Declared last and therefore destroyed first, while the fields that OnLoaded writes still
    // exist.
    EventSubscriptions subscriptions;
};

TEST_F(LevelSystemTest, LevelLoadedCarriesTheLevelAndTheLoadersReference) {
    LevelSystem& system = CreateSystem(MakeLevels(15));
    LevelLoadedProbe probe;
    auto level = MakeLevel("loaded");

    // Calls the system directly, as a controller does at the end of a load. The level is not in
    // the list, so the probe can only have got it from this call.
    system.LevelLoaded(level, std::any(42));

    EXPECT_EQ(probe.level, level);
    // Must stop the test when it fails, because any_cast on an empty value throws.
    ASSERT_TRUE(probe.reference.has_value());
    EXPECT_EQ(std::any_cast<int>(probe.reference), 42);
}

TEST_F(LevelSystemTest, WonGamesAdvanceTheLevelAndFailedOnesReplayIt) {
    // Made before the system and the first load, so that it hears the events from GameInitialEvent
    // on.
    Testing::FlowJournal journal;
    GameStateSystem& states = *Orca::GetSystem<GameStateSystem>();
    LevelSystem& system = CreateSystem(MakeLevels(15));
    // The game becomes ready through the reported load, so this has to be set before the first
    // ConfigureAndLoadLevel.
    controller->reportsLoads = true;

    system.ConfigureAndLoadLevel();
    ASSERT_EQ(GameStateType::Of(states.CurrentGameState()).Name(), "GameReadyState");
    states.StartGame();
    states.WinGame();
    EXPECT_EQ(system.CurrentLevelNumber(), 2);
    EXPECT_EQ(system.HighestLevelNumber(), 2);

    system.ConfigureAndLoadLevel();
    states.StartGame();
    // A failed game leaves the index at 2, so the load that follows brings "level-2" again.
    states.FailGame();
    EXPECT_EQ(system.CurrentLevelNumber(), 2);
    system.ConfigureAndLoadLevel();

    EXPECT_EQ(LastLoadedId(), "level-2");
    EXPECT_EQ(GameStateType::Of(states.CurrentGameState()).Name(), "GameReadyState");
    // Each of the three loads adds LevelUnloadedEvent, GameReadyEvent and LevelLoadedEvent; each
    // of the two games adds GamePlayingEvent and GamePlayingEndEvent, followed by its result.
    EXPECT_EQ(journal.Names(), (std::vector<std::string>{
                                   "GameInitialEvent", "LevelUnloadedEvent", "GameReadyEvent", "LevelLoadedEvent",
                                   "GamePlayingEvent", "GamePlayingEndEvent", "GameWonEvent", "LevelUnloadedEvent",
                                   "GameReadyEvent", "LevelLoadedEvent", "GamePlayingEvent", "GamePlayingEndEvent",
                                   "GameFailedEvent", "LevelUnloadedEvent", "GameReadyEvent", "LevelLoadedEvent"}));
}

}  // namespace
}  // namespace OrcaWorks::Systems
