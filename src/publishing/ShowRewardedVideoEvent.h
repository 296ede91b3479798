// Asks for a rewarded video; exactly one of the callbacks reports how it went (any may be empty).
#pragma once

#include <functional>
#include <utility>

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Carries the four callbacks of a rewarded-video request to whoever answers it. The base's type
// arguments mirror the private constructor's parameters: completed, failed, skip, editor. All four
// have the same type, so the compiler cannot notice two passed in the wrong order. The getters
// return references into the event, so a receiver that answers later must keep copies.
class ShowRewardedVideoEvent : public EventRecord<ShowRewardedVideoEvent, std::function<void()>, std::function<void()>,
                                                  std::function<void()>, std::function<void()>> {
public:
    using Callback = std::function<void()>;

    const Callback& OnCompletedCallback() const { return onCompleted; }
    const Callback& OnFailedCallback() const { return onFailed; }
    const Callback& OnSkipCallback() const { return onSkip; }
    const Callback& OnEditorCallback() const { return onEditor; }

private:
    friend EventRecord;
    ShowRewardedVideoEvent(Callback completed, Callback failed, Callback skip, Callback editor)
        : onCompleted(std::move(completed)),
          onFailed(std::move(failed)),
          onSkip(std::move(skip)),
          onEditor(std::move(editor)) {}

    Callback onCompleted, onFailed, onSkip, onEditor;
};

}  // namespace OrcaWorks::Systems
