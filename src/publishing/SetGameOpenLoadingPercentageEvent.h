// Raises the limit up to which the opening loading bar advances on its own, in percent.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class SetGameOpenLoadingPercentageEvent : public EventRecord<SetGameOpenLoadingPercentageEvent, int> {
public:
    int Percentage() const { return percentage; }

private:
    friend EventRecord;
    explicit SetGameOpenLoadingPercentageEvent(int value) : percentage(value) {}
    int percentage;
};

}  // namespace OrcaWorks::Systems
