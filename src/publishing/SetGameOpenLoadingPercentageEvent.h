// Raises the limit up to which the opening loading bar advances on its own, in percent.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class SetGameOpenLoadingPercentageEvent : public CustomEvent {
public:
    // Builds the record; the sender passes it to the bus.
    static std::shared_ptr<SetGameOpenLoadingPercentageEvent> Create(int percenatge) {
        return std::shared_ptr<SetGameOpenLoadingPercentageEvent>(new SetGameOpenLoadingPercentageEvent(percenatge));
    }
    int Percentage() const { return percentage; }

private:
    explicit SetGameOpenLoadingPercentageEvent(int value) : percentage(value) {}
    int percentage;
};

}  // namespace OrcaWorks::Systems
