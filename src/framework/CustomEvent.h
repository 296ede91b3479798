// Base of every event record. Records are made fresh for each send by their class's Create and never reused.
#pragma once

namespace OrcaWorks::Systems {

class CustomEvent {
public:
    virtual ~CustomEvent() = default;

protected:
    CustomEvent() = default;
};

}  // namespace OrcaWorks::Systems
