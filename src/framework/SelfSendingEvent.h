// Base of the records that send themselves: Create builds the record as EventRecord does, sends it under its
// own class and returns it once every handler has run.
#pragma once

#include <memory>
#include <utility>

#include "framework/EventManager.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

template <typename Self, typename... Parameters>
class SelfSendingEvent : public EventRecord<Self, Parameters...> {
public:
    static std::shared_ptr<Self> Create(Parameters... parameters) {
        std::shared_ptr<Self> record =
            EventRecord<Self, Parameters...>::Create(std::forward<Parameters>(parameters)...);
        EventManager::Send(record);
        return record;
    }

protected:
    SelfSendingEvent() = default;
};

}  // namespace OrcaWorks::Systems
