// Base of the event records. Create takes the parameters listed after Self, makes a fresh record for every
// send with the record's private constructor, and the sender passes it to the bus. A record names its base a
// friend (`friend EventRecord;`), so Create is the only way to build one; a listener may keep a record it was
// sent.
#pragma once

#include <memory>
#include <utility>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

template <typename Self, typename... Parameters>
class EventRecord : public CustomEvent {
public:
    static std::shared_ptr<Self> Create(Parameters... parameters) {
        return std::shared_ptr<Self>(new Self(std::forward<Parameters>(parameters)...));
    }

protected:
    EventRecord() = default;
};

}  // namespace OrcaWorks::Systems
