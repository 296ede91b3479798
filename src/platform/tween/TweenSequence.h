// Handle to a sequence: tweens, intervals and callbacks laid on one timeline and played as one tween.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace OrcaWorks::Platform {

class SequenceState;

// Lay a sequence out before it first plays (in the frame it is created); a part must not have started and
// must not be in another sequence. Refused additions are logged and leave the sequence unchanged. Set a part's
// own delay, loops and ease before adding it: its span on the timeline is taken when it is added.
// Playback rules (order of parts and callbacks, loops) are set out in SequenceState.h.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceState> state);

    // After everything added so far.
    TweenSequence& Append(const Tween& tween);
    // At the start of the most recent addition (tween, interval or callback).
    TweenSequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    TweenSequence& Insert(float at, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

private:
    SequenceState* Sequence() const;
};

}  // namespace OrcaWorks::Platform
