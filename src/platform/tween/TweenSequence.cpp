/*
 * Passes layout calls through the handle to its SequenceState, which does the placing, and returns
 * the same handle so that calls can be chained. On a default-constructed handle, which has no
 * state, these calls do nothing.
 */
#include "platform/tween/TweenSequence.h"

#include <utility>

#include "platform/tween/SequenceState.h"

namespace OrcaWorks::Platform {

TweenSequence::TweenSequence(std::shared_ptr<SequenceState> sequenceState) : Tween(std::move(sequenceState)) {}

// The cast is unchecked and relies on the constructor taking nothing but a SequenceState. An empty
// handle gives null here, so callers test `state` first.
SequenceState* TweenSequence::Sequence() const { return static_cast<SequenceState*>(state.get()); }

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (state) Sequence()->Append(tween.GetState());
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (state) Sequence()->Join(tween.GetState());
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    if (state) Sequence()->Insert(at, tween.GetState());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (state) Sequence()->AppendInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (state) Sequence()->AppendCallback(std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (state) Sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace OrcaWorks::Platform
