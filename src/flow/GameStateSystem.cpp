/*
 * Holds one current state and moves between the states of a list, looking each up by its class.
 * Requests such as StartGame go through MoveToState, which drops them, delays them or passes them
 * to MoveToStateInstantly, where the change is made. A loaded level forces the ready state through
 * an event subscription. The history of entered classes is kept as types while running and as
 * names in the save, converted in PreSave and PostLoad.
 */
#include "flow/GameStateSystem.h"

#include <algorithm>
#include <string>

#include "flow/DefaultGameStates.h"
#include "flow/GameFailedState.h"
#include "flow/GameInitialState.h"
#include "flow/GamePausedState.h"
#include "flow/GamePlayingState.h"
#include "flow/GameReadyState.h"
#include "flow/GameWonState.h"
#include "flow/LevelLoadedEvent.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"

namespace OrcaWorks::Systems {

using Platform::Log;

GameStateSystem::GameStateSystem() : gameStates(CreateDefaultGameStates()) {}

void GameStateSystem::SetCurrentGameState(std::shared_ptr<BaseGameState> state) {
    if (!state) return;
    _currentGameState = std::move(state);
    // Reads the member because the parameter has been moved from and is now empty.
    gameStateHistory.push_back(GameStateType::Of(*_currentGameState));
}

std::shared_ptr<BaseGameState> GameStateSystem::currentGameState() {
    // Goes through SetCurrentGameState, so the initial state made current here also enters the
    // history.
    if (!_currentGameState) SetCurrentGameState(TryGetGameState(GameStateType::Of<GameInitialState>()));
    return _currentGameState;
}

template <typename T>
bool GameStateSystem::IsCurrentGameState() const {
    // Reads the field itself, not currentGameState(), so a query before any state is set answers
    // false and creates nothing.
    return _currentGameState && GameStateType::Of(*_currentGameState) == GameStateType::Of<T>();
}

bool GameStateSystem::IsGameInitialState() const { return IsCurrentGameState<GameInitialState>(); }
bool GameStateSystem::IsGamePlaying() const { return IsCurrentGameState<GamePlayingState>(); }
bool GameStateSystem::IsGamePaused() const { return IsCurrentGameState<GamePausedState>(); }
bool GameStateSystem::IsGameWon() const { return IsCurrentGameState<GameWonState>(); }
bool GameStateSystem::IsGameFailed() const { return IsCurrentGameState<GameFailedState>(); }

void GameStateSystem::StartGame() {
    ++gamesStarted;
    MoveToState<GamePlayingState>(false);
}

void GameStateSystem::PauseGame() { MoveToState<GamePausedState>(false); }

// Same target as StartGame, but a resumed game is not counted as started.
void GameStateSystem::ResumeGame() { MoveToState<GamePlayingState>(false); }

void GameStateSystem::WinGame() {
    ++gamesWon;
    MoveToState<GameWonState>(false);
}

void GameStateSystem::FailGame() {
    ++gamesFailed;
    MoveToState<GameFailedState>(false);
}

void GameStateSystem::MoveToState(GameStateType nextState, bool force) {
    const std::shared_ptr<BaseGameState> current = currentGameState();
    if (!current->IsStateActive()) return;
    if (current->DelayForNextState() > 0.0f) {
        // The current state stays current and active meanwhile, so later requests queue up behind this one.
        Platform::FrameScheduler::StartRoutine(
            MoveToStateDelayed(Platform::Ref<GameStateSystem>(this), current->DelayForNextState(), nextState, force));
        return;
    }
    MoveToStateInstantly(nextState, force);
}

// Static, with its arguments by value, so the waiting routine depends on neither the system nor
// the caller's variables. The delay is the one read at request time.
Platform::Routine GameStateSystem::MoveToStateDelayed(Platform::Ref<GameStateSystem> system, float delay,
                                                      GameStateType nextState, bool force) {
    co_await Platform::Wait::Seconds(delay);
    // The shared scheduler outlives systems: a system destroyed during the wait makes no move.
    if (GameStateSystem* alive = system.Get()) alive->MoveToStateInstantly(nextState, force);
}

void GameStateSystem::MoveToStateInstantly(GameStateType nextState, bool force) {
    // This copy keeps the old state alive after it is replaced, since its class is still needed
    // for StartState below.
    const std::shared_ptr<BaseGameState> current = currentGameState();
    // Checked at the time of the move, not of the request: if two delayed moves to the same class
    // both come due, the second finds it current and ends here unless forced.
    if (!force && GameStateType::Of(*current) == nextState) return;
    current->StopState(nextState);
    std::shared_ptr<BaseGameState> next = TryGetGameState(nextState);
    SetCurrentGameState(next);
    next->StartState(GameStateType::Of(*current));
}

// The first match wins, so a second state of the same class is never picked. Null entries are
// skipped, and a miss throws, so callers can use the result without a null check.
std::shared_ptr<BaseGameState> GameStateSystem::TryGetGameState(GameStateType type) const {
    for (const auto& state : gameStates)
        if (state && GameStateType::Of(*state) == type) return state;
    throw MissingGameStateException(Log::Format("There is no state for {0} in the Game State List!", type.FullName()));
}

void GameStateSystem::Initialize() {
    BaseSystem<GameStateSystem>::Initialize();
    // The first state is started before the subscription is made, so OnLevelLoaded always finds a
    // current state.
    InitializeState();
    RegisterToEvents();
}

void GameStateSystem::DeInitialize() {
    BaseSystem<GameStateSystem>::DeInitialize();
    UnregisterFromEvents();
}

void GameStateSystem::InitializeState() {
    if (!gameStateHistory.empty() && useHistoryForInitialState) {
        const GameStateType saved = gameStateHistory.back();
        // Taken off because SetCurrentGameState appends it again: a history of [Ready] stays
        // [Ready] instead of becoming [Ready, Ready].
        gameStateHistory.pop_back();
        SetCurrentGameState(TryGetGameState(saved));
    }
    currentGameState()->StartState();
}

void GameStateSystem::RegisterToEvents() { subscriptions.Add(this, &GameStateSystem::OnLevelLoaded); }

void GameStateSystem::UnregisterFromEvents() { subscriptions.Clear(); }

// Forced: a level loaded while ready restarts the ready state.
void GameStateSystem::OnLevelLoaded(const LevelLoadedEvent& /*levelLoaded*/) { MoveToState<GameReadyState>(true); }

void GameStateSystem::ClearHistoryExceptLastOne() {
    // [Initial, Ready, Playing] becomes [Playing]. The size check also keeps end() - 1 from being
    // formed on an empty history.
    if (gameStateHistory.size() > 1) gameStateHistory.erase(gameStateHistory.begin(), gameStateHistory.end() - 1);
}

void GameStateSystem::PreSave() {
    BaseSystem<GameStateSystem>::PreSave();
    // Trims the running history too, not just the saved copy, and must come before the names are
    // copied.
    ClearHistoryExceptLastOne();
    savedGameStateHistory.clear();
    for (const GameStateType& type : gameStateHistory) savedGameStateHistory.push_back(type.Name());
}

void GameStateSystem::PostLoad() {
    BaseSystem<GameStateSystem>::PostLoad();
    // Cleared first, so the loaded entries replace the running history instead of adding to it.
    gameStateHistory.clear();
    for (const std::string& name : savedGameStateHistory) {
        // A saved name becomes a type again by finding the listed state whose class has that name.
        auto it = std::find_if(gameStates.begin(), gameStates.end(), [&name](const auto& state) {
            return state && GameStateType::Of(*state).Name() == name;
        });
        if (it == gameStates.end()) {
            // A save from a build with other states: the entry cannot name a state of this list.
            Log::Warning(Log::Format(
                "Saved game state {0} is not in the Game State List; it is left out of the history.", name));
            continue;
        }
        gameStateHistory.push_back(GameStateType::Of(**it));
    }
}

void GameStateSystem::DescribeSavedFields(SavedFieldList& fields) {
    fields.Add("Orca.Game.GamesStarted", gamesStarted);
    fields.Add("Orca.Game.GamesWon", gamesWon);
    fields.Add("Orca.Game.GamesFailed", gamesFailed);
    fields.Add("Orca.Game.IsNewUser", isNewUser);
    // Saves the list of names, not gameStateHistory: PreSave must fill it first, and PostLoad
    // rebuilds the types from it.
    fields.Add("Orca.Game.History", savedGameStateHistory);
}

}  // namespace OrcaWorks::Systems
