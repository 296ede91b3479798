// A level is loaded and waits for the first touch; one frame after entry the tap-hand hint is shown.
#pragma once

#include <functional>
#include <utility>

#include "flow/BaseGameState.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::Systems {

class GameReadyState : public BaseGameState {
public:
    // Shows the tap-hand tutorial; installed by the owner of the hand tutorials. Without one nothing is shown.
    using TutorialPresenter = std::function<void()>;
    void SetTapHandTutorialPresenter(TutorialPresenter presenter) { tapHandTutorialPresenter = std::move(presenter); }

protected:
    void InvokeStateStartEvent() override;
    // Shows the tap-hand tutorial one frame later, on the shared frame scheduler.
    void OnStateStart() override;
    // Cancels every routine on the shared frame scheduler, whoever started it, pending state moves included.
    void OnStateStop() override;

private:
    static Platform::Routine ShowTapHandTutorialNextFrame(TutorialPresenter presenter);

    TutorialPresenter tapHandTutorialPresenter;
};

}  // namespace OrcaWorks::Systems
