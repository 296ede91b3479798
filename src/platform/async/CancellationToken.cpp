/*
 * Keeps a shared cancelled flag with a list of callbacks; tokens forward to that state, and a
 * linked source registers a callback on each parent that cancels its own state.
 */
#include "platform/async/CancellationToken.h"

#include <algorithm>

namespace OrcaWorks::Platform {

namespace Detail {

CancellationState::~CancellationState() {
    for (auto& [parent, id] : parentRegistrations)
        if (auto p = parent.lock()) p->Unregister(id);
}

void CancellationState::Cancel() {
    if (cancelled) return;
    // The flag is set and the list moved out before the calls, so a callback that registers
    // another runs it at once instead of growing the vector being iterated.
    cancelled = true;
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, callback] : pending) callback();
}

int CancellationState::Register(std::function<void()> callback) {
    if (cancelled) {
        callback();
        return 0;
    }
    callbacks.emplace_back(nextId, std::move(callback));
    return nextId++;
}

void CancellationState::Unregister(int id) {
    std::erase_if(callbacks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Detail

int CancellationToken::Register(std::function<void()> callback) const {
    if (!state) return 0;
    return state->Register(std::move(callback));
}

void CancellationToken::Unregister(int id) const {
    if (state) state->Unregister(id);
}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
    CancellationSource linked;
    const std::weak_ptr<Detail::CancellationState> weakChild = linked.state;
    for (const CancellationToken& parent : parents) {
        if (!parent.state) continue;
        // The capture is weak, so a parent does not keep the child alive; id 0 means the parent
        // had already cancelled it, leaving nothing to unregister.
        const int id = parent.state->Register([weakChild] {
            if (auto child = weakChild.lock()) child->Cancel();
        });
        if (id != 0) linked.state->parentRegistrations.emplace_back(parent.state, id);
    }
    return linked;
}

}  // namespace OrcaWorks::Platform
