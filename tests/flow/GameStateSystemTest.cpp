/*
 * Tests the game state machine: its moves, events, screens, counters and history, and what a save
 * brings back after a restart. A test places the system with CreateSystem, drives it with requests
 * such as StartGame or with a level-loaded event, and compares the state and the journal with what
 * it expects. The system enters its first state as soon as it is activated, so the journal and any
 * recording windows have to exist before that. Moves without a delay happen inside the call;
 * delayed ones need frames to be run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FlowJournal.h"
#include "RecordingWindow.h"
#include "flow/GameFailedState.h"
#include "flow/GameInitialState.h"
#include "flow/GamePausedState.h"
#include "flow/GamePlayingState.h"
#include "flow/GameReadyState.h"
#include "flow/GameStateSystem.h"
#include "flow/GameWonState.h"
#include "framework/EventSubscriptions.h"
#include "persistence/SaveSystem.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "support/FrameworkTest.h"
#include "ui/GameFailedWindow.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/MainMenuWindow.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::LogLevel;
using Platform::SaveStack;
using Strings = std::vector<std::string>;

// Name() gives the class name without its namespace, unlike the full name in the missing-state
// error further down.
std::string CurrentStateName(GameStateSystem& system) { return GameStateType::Of(system.CurrentGameState()).Name(); }

// Oldest first: the last name is the state entered most recently.
Strings HistoryNames(const GameStateSystem& system) {
    Strings names;
    for (const GameStateType& type : system.GameStateHistory()) names.push_back(type.Name());
    return names;
}

// Returns the first listed state that is a T or derives from it, or null if there is none. Callers
// that use the result at once rely on the list holding such a state.
template <typename T>
std::shared_ptr<T> StateOf(const GameStateSystem& system) {
    for (const auto& state : system.GameStates())
        if (auto typed = std::dynamic_pointer_cast<T>(state)) return typed;
    return nullptr;
}

// The queries answer for exactly one state class each; the ready state has none.
void ExpectQueriesMatch(const GameStateSystem& system, const std::string& stateName) {
    const std::map<std::string, bool (GameStateSystem::*)() const> queries = {
        {"GameInitialState", &GameStateSystem::IsGameInitialState},
        {"GamePlayingState", &GameStateSystem::IsGamePlaying},
        {"GamePausedState", &GameStateSystem::IsGamePaused},
        {"GameWonState", &GameStateSystem::IsGameWon},
        {"GameFailedState", &GameStateSystem::IsGameFailed}};
    // A state name that is not a key, such as "GameReadyState", makes the test expect false from
    // all five queries.
    for (const auto& [name, query] : queries) EXPECT_EQ((system.*query)(), name == stateName) << name;
}

// Takes the short window name and builds the full logged text, since some tests count exact
// matches.
std::string MissingTemplateError(const std::string& window) {
    return "OrcaWorks.TrailKnot.UIs." + window +
           " window template can't be found in the window template list! Please add it to the WindowSystem's "
           "template list.";
}

// The pointer is taken by value, so the coroutine keeps its own share of the flag and can write to
// it whatever has become of the caller's copy.
Platform::Routine SetAfterSeconds(double seconds, std::shared_ptr<bool> done) {
    co_await Platform::Wait::Seconds(seconds);
    *done = true;
}

// SetUp makes no state system, because tests differ in how they configure it and in what must
// exist before it starts.
class GameStateSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        journal.emplace();
    }
    void TearDown() override {
        journal.reset();
        FrameworkTest::TearDown();
    }

    // Places the system the way the main scene does: configured while inactive, then activated.
    GameStateSystem& CreateSystem(const std::function<void(GameStateSystem&)>& configure = {}) {
        Platform::GameObject* object = Platform::GameObject::Create("GameStateSystem");
        // On an active object the system could enter its first state before configure had changed
        // its list, delays or history setting.
        object->SetActive(false);
        GameStateSystem* system = object->AddComponent<GameStateSystem>();
        // Calling an empty std::function throws, so the default argument has to be skipped.
        if (configure) configure(*system);
        // The first state is entered during this call; tests read the current state right
        // afterwards without running a frame.
        object->SetActive(true);
        return *system;
    }

    // A restart of the application after everything was saved to disk.
    void SaveAndRestart() {
        // Pausing the application is what makes the state system write its history and counters to
        // the save.
        engine().SetApplicationPaused(true);
        // The old journal is subscribed in the framework about to be restarted. The new one is
        // built after the registry but before the next system, so it catches that system's first
        // event.
        journal.reset();
        RestartApplication();
        CreateRegistry();
        journal.emplace();
    }

    // Once such a window exists, showing its screen is noted in the journal instead of logging a
    // missing template. The window is handed the journal itself, so the journal must stay in place
    // while the window is in use.
    template <typename TWindow>
    void AddRecordingWindow() {
        Platform::GameObject* object = Platform::GameObject::Create(Platform::ShortTypeName<TWindow>());
        object->template AddComponent<Testing::RecordingWindow<TWindow>>(*journal);
    }

    // No level is really loaded: the event alone, with a null first argument and an empty second
    // one, is enough to move the machine to ready.
    static void SendLevelLoaded() { EventManager::Send(LevelLoadedEvent::Create(nullptr, {})); }

    std::optional<Testing::FlowJournal> journal;
};

TEST_F(GameStateSystemTest, StartsInTheInitialStateAndAsksForTheMainMenu) {
    GameStateSystem& system = CreateSystem();

    EXPECT_EQ(CurrentStateName(system), "GameInitialState");
    EXPECT_TRUE(system.CurrentGameState().IsStateActive());
    ExpectQueriesMatch(system, "GameInitialState");
    EXPECT_EQ(HistoryNames(system), Strings{"GameInitialState"});
    EXPECT_EQ(journal->Names(), Strings{"GameInitialEvent"});
    // No window was added in this test, so the logged error is the evidence that the main menu was
    // asked for.
    EXPECT_TRUE(log.Contains(LogLevel::Error, MissingTemplateError("MainMenuWindow")));
    EXPECT_EQ(system.GamesStarted(), 0);
    EXPECT_TRUE(system.IsNewUser());
}

using Request = void (GameStateSystem::*)();

struct Counters {
    int started, won, failed;
    // Lets one EXPECT_EQ compare all three counters; a failure then prints them together through
    // PrintTo.
    bool operator==(const Counters&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Counters.
void PrintTo(const Counters& c, std::ostream* os) {
    *os << "started " << c.started << ", won " << c.won << ", failed " << c.failed;
}

struct RequestCase {
    // Also used as the name of the generated test, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<Request> requests;
    std::string expectedState;
    Counters expectedCounters;
    Strings expectedEvents;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class GameStateRequestTest : public GameStateSystemTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(GameStateRequestTest, MovesOnceAndCountsEveryCall) {
    const RequestCase& c = GetParam();
    GameStateSystem& system = CreateSystem();

    // The requests are made back to back with no frames between them, which works because no state
    // here has a delay set.
    for (Request request : c.requests) (system.*request)();

    EXPECT_EQ(CurrentStateName(system), c.expectedState);
    EXPECT_TRUE(system.CurrentGameState().IsStateActive());
    ExpectQueriesMatch(system, c.expectedState);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ((Counters{system.GamesStarted(), system.GamesWon(), system.GamesFailed()}), c.expectedCounters);
    EXPECT_EQ(journal->Names(), c.expectedEvents);
}

const Request Start = &GameStateSystem::StartGame;
const Request Pause = &GameStateSystem::PauseGame;
const Request Resume = &GameStateSystem::ResumeGame;
const Request Win = &GameStateSystem::WinGame;
const Request Fail = &GameStateSystem::FailGame;

const Strings PLAYING = {"GameInitialEvent", "GamePlayingEvent"};
// Leaving the playing state adds an end event, whichever state comes next.
const Strings PLAYING_ENDED = {"GameInitialEvent", "GamePlayingEvent", "GamePlayingEndEvent"};

// The first list is taken by value, so appending to it leaves the shared constants as they are.
Strings Then(Strings events, const Strings& more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

// Counters follow calls while events follow moves. WinTwice counts two wins but has one
// GameWonEvent, since the second request finds the won state current. FailAfterWin has a single
// GamePlayingEndEvent, because the failed state is entered from the won state and not from
// playing.
INSTANTIATE_TEST_SUITE_P(
    Requests, GameStateRequestTest,
    ::testing::Values(
        RequestCase{"Start", {Start}, "GamePlayingState", {1, 0, 0}, PLAYING},
        // The second request finds the state current and, not forced, leaves it alone.
        RequestCase{"StartTwice", {Start, Start}, "GamePlayingState", {2, 0, 0}, PLAYING},
        RequestCase{"PauseAndResume",
                    {Start, Pause, Resume},
                    "GamePlayingState",
                    {1, 0, 0},
                    Then(PLAYING_ENDED, {"GamePausedEvent", "GamePlayingEvent"})},
        RequestCase{"WinTwice", {Start, Win, Win}, "GameWonState", {1, 2, 0}, Then(PLAYING_ENDED, {"GameWonEvent"})},
        RequestCase{"FailAfterWin",
                    {Start, Win, Fail},
                    "GameFailedState",
                    {1, 1, 1},
                    Then(PLAYING_ENDED, {"GameWonEvent", "GameFailedEvent"})}),
    [](const ::testing::TestParamInfo<RequestCase>& testCase) { return std::string(testCase.param.name); });

// Notes, when the won state is announced, what the machine looks like from a listener.
struct WonEntryProbe {
    WonEntryProbe() { subscriptions.Add(this, &WonEntryProbe::OnWon); }
    void OnWon(const GameWonEvent& e) {
        // Looked up when the event arrives, because the probe is created before the system.
        GameStateSystem* system = Orca::GetSystem<GameStateSystem>();
        wonStateActive = e.GameState().IsStateActive();
        currentIsWon = system->IsGameWon();
        historyTop = system->GameStateHistory().back().Name();
        playingStateActive = StateOf<GamePlayingState>(*system)->IsStateActive();
    }
    // Each starting value is the opposite of what the test expects, or empty, so a probe whose
    // handler never ran fails the test instead of passing it.
    bool wonStateActive = false;
    bool currentIsWon = false;
    bool playingStateActive = true;
    std::string historyTop;
    EventSubscriptions subscriptions;
};

TEST_F(GameStateSystemTest, MoveStopsTheOldStateThenAnnouncesTheNewOneBeforeShowingItsScreen) {
    // The windows come before the system, since activating it shows the main menu straight away.
    AddRecordingWindow<TrailKnot::UIs::MainMenuWindow>();
    AddRecordingWindow<TrailKnot::UIs::GamePlayWindow>();
    AddRecordingWindow<TrailKnot::UIs::GameWonWindow>();
    AddRecordingWindow<TrailKnot::UIs::GameFailedWindow>();
    WonEntryProbe probe;
    GameStateSystem& system = CreateSystem();

    system.StartGame();
    system.WinGame();

    // Each move reads in the same order: the old state's end event if it has one, the old window
    // hidden, the new state's event, the new window shown.
    EXPECT_EQ(journal->Names(),
              (Strings{"GameInitialEvent", "MainMenuWindow.Appear", "MainMenuWindow.DisappearAndDeactivate",
                       "GamePlayingEvent", "GamePlayWindow.Appear", "GamePlayingEndEvent",
                       "GamePlayWindow.DisappearAndDeactivate", "GameWonEvent", "GameWonWindow.Appear"}));
    EXPECT_TRUE(probe.wonStateActive);
    EXPECT_TRUE(probe.currentIsWon);
    EXPECT_FALSE(probe.playingStateActive);
    EXPECT_EQ(probe.historyTop, "GameWonState");
    EXPECT_EQ(HistoryNames(system), (Strings{"GameInitialState", "GamePlayingState", "GameWonState"}));
    EXPECT_EQ(log.Count(MissingTemplateError("GameWonWindow")), 0);
}

TEST_F(GameStateSystemTest, ScreensWithoutTemplatesAreReportedWhenShownAndSkippedWhenHidden) {
    GameStateSystem& system = CreateSystem();

    system.StartGame();
    system.WinGame();
    system.FailGame();
    // Leaves the failed state, so that the last of the four windows is hidden as well. A count of
    // one for each window then means that showing it logged the error and hiding it did not.
    SendLevelLoaded();

    EXPECT_TRUE(system.CurrentGameState().IsStateActive());
    for (const char* window : {"MainMenuWindow", "GamePlayWindow", "GameWonWindow", "GameFailedWindow"})
        EXPECT_EQ(log.Count(MissingTemplateError(window)), 1) << window;
}

TEST_F(GameStateSystemTest, LevelLoadedLeadsToReadyFromEveryState) {
    GameStateSystem& system = CreateSystem();
    // The requests made before each level-loaded event. The empty list has to come first to test
    // the initial state, because every pass of the loop ends in ready and the later lists start
    // from there.
    const std::vector<std::vector<Request>> before = {{}, {Start}, {Start, Pause}, {Start, Win}, {Start, Fail}};

    for (std::size_t i = 0; i < before.size(); ++i) {
        for (Request request : before[i]) (system.*request)();
        SendLevelLoaded();
        EXPECT_EQ(CurrentStateName(system), "GameReadyState") << "case " << i;
        EXPECT_TRUE(system.CurrentGameState().IsStateActive()) << "case " << i;
        ExpectQueriesMatch(system, "GameReadyState");
    }
    EXPECT_EQ(journal->Count("GameReadyEvent"), 5);
    // Four of the five lists contain a Start.
    EXPECT_EQ(system.GamesStarted(), 4);
}

TEST_F(GameStateSystemTest, LevelLoadedWhileReadyRestartsReadyAndShowsTheTapHandAgainOneFrameLater) {
    // The presenter stands in for the tutorial and writes to the journal, which gives the frame of
    // each show.
    GameStateSystem& system = CreateSystem([this](GameStateSystem& s) {
        StateOf<GameReadyState>(s)->SetTapHandTutorialPresenter([this] { journal->Note("TapHandTutorial.Show"); });
    });

    SendLevelLoaded();
    RunFrames(1);
    // Twice in one frame: the second restart cancels the show the first one scheduled.
    SendLevelLoaded();
    SendLevelLoaded();
    RunFrames(3);

    EXPECT_EQ(journal->FramesOf("GameReadyEvent"), (std::vector<int>{0, 1, 1}));
    // Ready entered in frame 0 shows the hand in frame 1. Of the two entries in frame 1 only the
    // later one gets to show it, in frame 2; without the cancel the list would be {1, 2, 2}.
    EXPECT_EQ(journal->FramesOf("TapHandTutorial.Show"), (std::vector<int>{1, 2}));
    EXPECT_EQ(CurrentStateName(system), "GameReadyState");
}

// The playing state delays its moves by one second, which is 60 frames here. The win asked for in
// frame 0 is due in frame 60. The fail asked for in frame 30, while the game is still playing,
// gets the same delay and is due in frame 90.
TEST_F(GameStateSystemTest, DelayedMovesAreCarriedOutInTurn) {
    GameStateSystem& system =
        CreateSystem([](GameStateSystem& s) { StateOf<GamePlayingState>(s)->SetDelayForNextState(1.0f); });
    system.StartGame();

    system.WinGame();
    RunFrames(30);
    system.FailGame();
    // Brings the test to frame 59, the last one before the win is carried out; the 31 frames
    // further down end at frame 90.
    RunFrames(29);
    EXPECT_TRUE(system.IsGamePlaying());
    EXPECT_TRUE(system.CurrentGameState().IsStateActive());
    RunFrames(31);

    EXPECT_EQ(journal->FramesOf("GameWonEvent"), std::vector<int>{60});
    EXPECT_EQ(journal->FramesOf("GameFailedEvent"), std::vector<int>{90});
    EXPECT_TRUE(system.IsGameFailed());
    EXPECT_EQ(system.GamesWon(), 1);
    EXPECT_EQ(system.GamesFailed(), 1);
}

// The start asked for in frame 0 is carried out in frame 60. Leaving ready at that point also
// stops the pause still waiting for frame 90 and an unrelated routine that would have ended in
// frame 120.
TEST_F(GameStateSystemTest, LeavingReadyCancelsEveryRoutineOnTheSharedScheduler) {
    GameStateSystem& system =
        CreateSystem([](GameStateSystem& s) { StateOf<GameReadyState>(s)->SetDelayForNextState(1.0f); });
    SendLevelLoaded();
    auto otherRoutineDone = std::make_shared<bool>(false);
    Platform::FrameScheduler::StartRoutine(SetAfterSeconds(2.0, otherRoutineDone));

    system.StartGame();
    RunFrames(30);
    system.PauseGame();  // queued behind the start, due at 1.5 s
    // Runs on to frame 180, well past both due times, so a missing event or flag means cancelled
    // and not merely late.
    RunFrames(150);

    EXPECT_EQ(journal->FramesOf("GamePlayingEvent"), std::vector<int>{60});
    EXPECT_EQ(journal->Count("GamePausedEvent"), 0);
    EXPECT_FALSE(*otherRoutineDone);
    EXPECT_TRUE(system.IsGamePlaying());
}

TEST_F(GameStateSystemTest, MoveToAStateMissingFromTheListStopsTheOldStateAndRaises) {
    GameStateSystem& system = CreateSystem([](GameStateSystem& s) {
        // The list is edited as a local copy and handed back while the system is still inactive,
        // before it has entered a state.
        GameStateSystem::GameStateList states = s.GameStates();
        std::erase_if(states,
                      [](const auto& state) { return std::dynamic_pointer_cast<GameWonState>(state) != nullptr; });
        s.SetGameStates(states);
    });
    system.StartGame();

    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
    try {
        system.WinGame();
        FAIL() << "no error raised";
    } catch (const MissingGameStateException& e) {
        EXPECT_STREQ(e.what(), "There is no state for OrcaWorks.Systems.GameWonState in the Game State List!");
    }
    // Playing was stopped before the missing state was looked for, so it is still the current
    // state but no longer active.
    EXPECT_TRUE(system.IsGamePlaying());
    EXPECT_FALSE(system.CurrentGameState().IsStateActive());

    // With the current state inactive, requests are dropped; they are still counted.
    system.FailGame();
    EXPECT_TRUE(system.IsGamePlaying());
    EXPECT_EQ(system.GamesWon(), 1);
    EXPECT_EQ(system.GamesFailed(), 1);
    // The end event is there because the stop came before the error. Neither the failed win nor
    // the dropped fail adds an event.
    EXPECT_EQ(journal->Names(), (Strings{"GameInitialEvent", "GamePlayingEvent", "GamePlayingEndEvent"}));
}

TEST_F(GameStateSystemTest, SavingKeepsOnlyTheCurrentStateOfTheHistory) {
    GameStateSystem& system = CreateSystem();
    system.StartGame();
    system.WinGame();
    ASSERT_EQ(HistoryNames(system), (Strings{"GameInitialState", "GamePlayingState", "GameWonState"}));

    // The save cuts down the history of the running system as well as the stored copy, as the next
    // check shows.
    engine().SetApplicationPaused(true);

    EXPECT_EQ(HistoryNames(system), Strings{"GameWonState"});
    const SaveSystem& save = *Orca::GetSystem<SaveSystem>();
    EXPECT_EQ(save.Get<SaveStack>("Orca.Game.History", {}), SaveStack{"GameWonState"});
    EXPECT_EQ(save.Get<int>("Orca.Game.GamesStarted", 0), 1);
    EXPECT_EQ(save.Get<int>("Orca.Game.GamesWon", 0), 1);
    // The fallback of -1 differs from the expected 0, so a key that was never saved can't pass for
    // a zero. The same goes for false as the fallback for IsNewUser.
    EXPECT_EQ(save.Get<int>("Orca.Game.GamesFailed", -1), 0);
    EXPECT_EQ(save.Get<bool>("Orca.Game.IsNewUser", false), true);
}

// The history is given twice because it changes: historyAtStart is the list once the restarted
// system has entered its first state, historyAfterSave what the next save stores.
struct RestartCase {
    const char* name;
    bool useHistoryForInitialState;
    std::string startState;
    Strings events;
    Strings historyAtStart;
    Strings historyAfterSave;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class GameStateRestartTest : public GameStateSystemTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GameStateRestartTest, StartsFromTheSavedHistoryOnlyWhenAskedTo) {
    const RestartCase& c = GetParam();
    GameStateSystem& first = CreateSystem();
    first.StartGame();
    first.WinGame();
    SaveAndRestart();

    // The setting has to be made before activation, since that is when the system picks its first
    // state.
    GameStateSystem& system =
        CreateSystem([&c](GameStateSystem& s) { s.SetUseHistoryForInitialState(c.useHistoryForInitialState); });

    EXPECT_EQ(CurrentStateName(system), c.startState);
    EXPECT_TRUE(system.CurrentGameState().IsStateActive());
    EXPECT_EQ(journal->Names(), c.events);
    EXPECT_EQ(HistoryNames(system), c.historyAtStart);
    // The counters come back from the save in both cases; the history setting affects only the
    // state to start from.
    EXPECT_EQ(system.GamesStarted(), 1);
    EXPECT_EQ(system.GamesWon(), 1);
    engine().SetApplicationPaused(true);
    EXPECT_EQ(Orca::GetSystem<SaveSystem>()->Get<SaveStack>("Orca.Game.History", {}), c.historyAfterSave);
}

// Ignored keeps the saved won state in the history and adds the initial state after it, and the
// next save cuts the two down to the current one. Resumed enters the won state again and sends its
// event, but doesn't list it a second time.
INSTANTIATE_TEST_SUITE_P(
    SavedWonState, GameStateRestartTest,
    ::testing::Values(RestartCase{"Ignored",
                                  false,
                                  "GameInitialState",
                                  {"GameInitialEvent"},
                                  {"GameWonState", "GameInitialState"},
                                  {"GameInitialState"}},
                      RestartCase{
                          "Resumed", true, "GameWonState", {"GameWonEvent"}, {"GameWonState"}, {"GameWonState"}}),
    [](const ::testing::TestParamInfo<RestartCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(GameStateSystemTest, SavedStateOutsideTheListIsLeftOutOfTheHistory) {
    SaveSystem& save = *Orca::GetSystem<SaveSystem>();
    // Plants a name that no listed state has. It is written directly, with no state system created
    // yet in this test that could store a history of its own over it.
    save.Set("Orca.Game.History", SaveStack{"RetiredState"});
    save.Write();
    journal.reset();
    RestartApplication();
    CreateRegistry();
    journal.emplace();

    GameStateSystem& system = CreateSystem([](GameStateSystem& s) { s.SetUseHistoryForInitialState(true); });

    // Dropping the unknown name leaves nothing to resume from, so the system starts in the initial
    // state although it was told to use the history.
    EXPECT_EQ(CurrentStateName(system), "GameInitialState");
    EXPECT_EQ(HistoryNames(system), Strings{"GameInitialState"});
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Saved game state RetiredState is not in the Game State List; it is left out of the history."));
}

}  // namespace
}  // namespace OrcaWorks::Systems
