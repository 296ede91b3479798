// Runs the flow of play through the game states, counts started, won and failed games, and keeps a short
// history of the states entered.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "flow/BaseGameState.h"
#include "flow/GameStateType.h"
#include "framework/BaseSystem.h"
#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Ref.h"
#include "platform/storage/SaveValue.h"

namespace OrcaWorks::Systems {

class LevelLoadedEvent;

// Raised when a move names a state class that has no state in the list.
class MissingGameStateException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Moves are requested, never made directly: a request is dropped while the current state is inactive and
// waits out the current state's delay on the shared frame scheduler when it has one. A move stops the old
// state, records the new state's class in the history, announces the new state and then runs its start
// behaviour, in that order.
class GameStateSystem : public BaseSystem<GameStateSystem> {
public:
    using GameStateList = std::vector<std::shared_ptr<BaseGameState>>;

    // Starts with the default state list.
    GameStateSystem();

    // Configuration, read when the system initialises: set it before the system's object becomes active.
    const GameStateList& GameStates() const { return gameStates; }
    void SetGameStates(GameStateList states) { gameStates = std::move(states); }
    bool UseHistoryForInitialState() const { return useHistoryForInitialState; }
    void SetUseHistoryForInitialState(bool use) { useHistoryForInitialState = use; }

    // The current state; reading it while there is none makes the initial state current.
    BaseGameState& CurrentGameState() { return *currentGameState(); }
    // Replaces the current state and records its class in the history; starts and stops nothing.
    // A null state is refused.
    void SetCurrentGameState(std::shared_ptr<BaseGameState> state);

    int GamesStarted() const { return gamesStarted; }
    int GamesWon() const { return gamesWon; }
    int GamesFailed() const { return gamesFailed; }
    bool IsNewUser() const { return isNewUser; }
    void SetIsNewUser(bool value) { isNewUser = value; }
    // The classes of the states entered, oldest first; the last entry is the most recent.
    const std::vector<GameStateType>& GameStateHistory() const { return gameStateHistory; }
    void SetGameStateHistory(std::vector<GameStateType> history) { gameStateHistory = std::move(history); }

    bool IsGameInitialState() const;
    bool IsGamePlaying() const;
    bool IsGamePaused() const;
    bool IsGameWon() const;
    bool IsGameFailed() const;

    // The requests raise their counter on every call, whether or not the move then takes place.
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void WinGame();
    void FailGame();

    // Without `force`, a move to the class of the current state does nothing. A class with no state in the
    // list raises MissingGameStateException once the old state has been stopped.
    void MoveToState(GameStateType nextState, bool force);
    template <typename T>
    void MoveToState(bool force) {
        MoveToState(GameStateType::Of<T>(), force);
    }

    void ResetHistory() { gameStateHistory.clear(); }

    void Initialize() override;
    void DeInitialize() override;
    // Trims the history to its most recent entry: the save file keeps at most the state current at save time.
    void PreSave() override;
    void PostLoad() override;

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    std::shared_ptr<BaseGameState> currentGameState();
    template <typename T>
    bool IsCurrentGameState() const;
    void InitializeState();
    void RegisterToEvents();
    void UnregisterFromEvents();
    void OnLevelLoaded(const LevelLoadedEvent& levelLoaded);
    void ClearHistoryExceptLastOne();
    static Platform::Routine MoveToStateDelayed(Platform::Ref<GameStateSystem> system, float delay,
                                                GameStateType nextState, bool force);
    void MoveToStateInstantly(GameStateType nextState, bool force);
    std::shared_ptr<BaseGameState> TryGetGameState(GameStateType type) const;

    GameStateList gameStates;
    bool useHistoryForInitialState = false;
    std::shared_ptr<BaseGameState> _currentGameState;
    int gamesStarted = 0;
    int gamesWon = 0;
    int gamesFailed = 0;
    bool isNewUser = true;
    std::vector<GameStateType> gameStateHistory;
    Platform::SaveStack savedGameStateHistory;  // the history by class name, as the save file holds it
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
