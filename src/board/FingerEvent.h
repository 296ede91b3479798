// Base of the pointer and pan records: each carries the touch library's view of one finger.
#pragma once

#include "framework/EventRecord.h"
#include "platform/input/Finger.h"

namespace OrcaWorks::Systems {

// Records are built by Create and sent by the input system. The finger is a copy taken at the callback, so a
// listener that keeps the record sees the finger as it was when the record was made.
template <typename Self>
class FingerEvent : public EventRecord<Self, const Platform::Finger&> {
public:
    const Platform::Finger& GetFinger() const { return finger; }

protected:
    friend EventRecord<Self, const Platform::Finger&>;
    explicit FingerEvent(const Platform::Finger& finger) : finger(finger) {}

private:
    Platform::Finger finger;
};

}  // namespace OrcaWorks::Systems
