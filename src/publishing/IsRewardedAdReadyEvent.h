// Asks whether a rewarded video can be shown; the answer comes through the callback.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class IsRewardedAdReadyEvent : public CustomEvent {
public:
    using Callback = std::function<void(bool)>;

    // Builds the record; the requester passes it to the bus.
    static std::shared_ptr<IsRewardedAdReadyEvent> Create(Callback onRewardedVideoReadyCallback) {
        return std::shared_ptr<IsRewardedAdReadyEvent>(
            new IsRewardedAdReadyEvent(std::move(onRewardedVideoReadyCallback)));
    }
    const Callback& OnRewardedVideoReadyCallback() const { return callback; }

private:
    explicit IsRewardedAdReadyEvent(Callback value) : callback(std::move(value)) {}
    Callback callback;
};

}  // namespace OrcaWorks::Systems
