/*
 * Turns a won level into a review request sent one frame later, listening only while the component
 * is enabled.
 */
#include "publishing/RateUsRequester.h"

#include "flow/GameWonEvent.h"
#include "framework/EventManager.h"
#include "platform/async/Wait.h"
#include "publishing/RequestRateUsEvent.h"

namespace OrcaWorks::Systems {

void RateUsRequester::OnEnabled() { subscriptions.Add(this, &RateUsRequester::OnGameWon); }

void RateUsRequester::OnDisabled() { subscriptions.Clear(); }

void RateUsRequester::OnGameWon(const GameWonEvent&) { StartRoutine(RequestNextFrame()); }

Platform::Routine RateUsRequester::RequestNextFrame() {
    // Sent at once, the request could reach the handler while the highest level number still lacks
    // this win.
    co_await Platform::Wait::NextFrame();
    EventManager::Send(RequestRateUsEvent::Create());
}

}  // namespace OrcaWorks::Systems
