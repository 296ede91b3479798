// Base of the game states: one per stage of play, each with its own entry announcement and behaviour.
#pragma once

#include <memory>
#include <optional>

#include "flow/GameStateType.h"

namespace OrcaWorks::Systems {

// States are owned through shared pointers: the event a state sends on entry carries the state itself.
class BaseGameState : public std::enable_shared_from_this<BaseGameState> {
public:
    virtual ~BaseGameState() = default;
    BaseGameState(const BaseGameState&) = delete;
    BaseGameState& operator=(const BaseGameState&) = delete;

    // When above 0, a move away from this state waits this many seconds of game time.
    float DelayForNextState() const { return delayForNextState; }
    void SetDelayForNextState(float seconds) { delayForNextState = seconds; }
    // The state has been started and not stopped since.
    bool IsStateActive() const { return isStateActive; }

    // Marks the state active, announces it on the event bus, then runs its start behaviour; listeners of
    // the announcement therefore run before the state shows anything. `previous` is the state left for this one.
    void StartState(std::optional<GameStateType> previous = std::nullopt);
    // Marks the state inactive, then runs its stop behaviour. `next` is the state the machine moves to.
    void StopState(std::optional<GameStateType> next = std::nullopt);

protected:
    BaseGameState() = default;

    virtual void InvokeStateStartEvent() = 0;
    virtual void OnStateStart() {}
    virtual void OnStateStop() {}

    // Whether the state being entered was entered from a T, or the state being left is left for a T: a pause and
    // its resume keep what the play shows.
    template <typename T>
    bool CameFrom() const {
        return previousState == GameStateType::Of<T>();
    }
    template <typename T>
    bool MovesTo() const {
        return nextState == GameStateType::Of<T>();
    }

    // This state as its own class, for the record its entry event carries.
    template <typename T>
    std::shared_ptr<const T> Self() const {
        return std::static_pointer_cast<const T>(shared_from_this());
    }

private:
    float delayForNextState = 0.0f;
    bool isStateActive = false;
    std::optional<GameStateType> previousState;
    std::optional<GameStateType> nextState;
};

}  // namespace OrcaWorks::Systems
