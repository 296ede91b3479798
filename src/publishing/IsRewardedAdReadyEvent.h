// Asks whether a rewarded video can be shown; the answer comes through the callback.
#pragma once

#include <functional>
#include <utility>

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class IsRewardedAdReadyEvent : public EventRecord<IsRewardedAdReadyEvent, std::function<void(bool)>> {
public:
    using Callback = std::function<void(bool)>;

    const Callback& OnRewardedVideoReadyCallback() const { return callback; }

private:
    friend EventRecord;
    explicit IsRewardedAdReadyEvent(Callback value) : callback(std::move(value)) {}
    Callback callback;
};

}  // namespace OrcaWorks::Systems
