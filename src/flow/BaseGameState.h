// Base of the game states: one per stage of play, each with its own entry announcement and behaviour.
#pragma once

#include <memory>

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
    // the announcement therefore run before the state shows anything.
    void StartState();
    // Marks the state inactive, then runs its stop behaviour.
    void StopState();

protected:
    BaseGameState() = default;

    virtual void InvokeStateStartEvent() = 0;
    virtual void OnStateStart() {}
    virtual void OnStateStop() {}

    // This state as its own class, for the record its entry event carries.
    template <typename T>
    std::shared_ptr<const T> Self() const {
        return std::static_pointer_cast<const T>(shared_from_this());
    }

private:
    float delayForNextState = 0.0f;
    bool isStateActive = false;
};

}  // namespace OrcaWorks::Systems
