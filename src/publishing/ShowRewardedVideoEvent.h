// Asks for a rewarded video; exactly one of the callbacks reports how it went (any may be empty).
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class ShowRewardedVideoEvent : public CustomEvent {
public:
    using Callback = std::function<void()>;

    // Builds the record; the requester passes it to the bus.
    static std::shared_ptr<ShowRewardedVideoEvent> Create(Callback onCompletedCallback, Callback onFailedCallback,
                                                          Callback onSkipCallback, Callback onEditorCallback) {
        return std::shared_ptr<ShowRewardedVideoEvent>(
            new ShowRewardedVideoEvent(std::move(onCompletedCallback), std::move(onFailedCallback),
                                       std::move(onSkipCallback), std::move(onEditorCallback)));
    }

    const Callback& OnCompletedCallback() const { return onCompleted; }
    const Callback& OnFailedCallback() const { return onFailed; }
    const Callback& OnSkipCallback() const { return onSkip; }
    const Callback& OnEditorCallback() const { return onEditor; }

private:
    ShowRewardedVideoEvent(Callback completed, Callback failed, Callback skip, Callback editor)
        : onCompleted(std::move(completed)),
          onFailed(std::move(failed)),
          onSkip(std::move(skip)),
          onEditor(std::move(editor)) {}

    Callback onCompleted, onFailed, onSkip, onEditor;
};

}  // namespace OrcaWorks::Systems
