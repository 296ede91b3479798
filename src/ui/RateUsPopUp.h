// The question before the store review: "Enjoying Trail Knot?" with a button to rate the game and one for not
// now. A tap beside the panel, or closing it any other way, answers no. The review flow waits for the answer.
#pragma once

#include <optional>

#include "ui/BasePopUp.h"

namespace OrcaWorks::UI {

class RateUsPopUp : public BasePopUp {
public:
    // Button handlers.
    void _Rate();
    void _NotNow();
    // True for the rate button, false for not now; none while unanswered.
    std::optional<bool> Answer() const { return answer; }

protected:
    // The panel grows in from nothing.
    void OnPreAppear() override;
    Platform::Routine AppearProgress() override;
    void OnPreDisappear() override;

private:
    std::optional<bool> answer;
};

}  // namespace OrcaWorks::UI
