// Raises the limit up to which the opening loading bar advances on its own.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::UI {

class SetGameOpenLoadingPercentageEvent : public Systems::CustomEvent {
public:
    static std::shared_ptr<SetGameOpenLoadingPercentageEvent> Create(int percentage) {
        return std::shared_ptr<SetGameOpenLoadingPercentageEvent>(new SetGameOpenLoadingPercentageEvent(percentage));
    }

    int Percentage() const { return percentage; }

private:
    explicit SetGameOpenLoadingPercentageEvent(int percentage) : percentage(percentage) {}

    int percentage;
};

}  // namespace OrcaWorks::UI
