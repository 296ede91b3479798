// Runs the store's review flow when asked and the player has just passed the review level (the remote
// configuration's RateUsLevel): the highest level number is RateUsLevel + 1.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class LevelSystem;
class RemoteConfigurationSystem;
class RequestRateUsEvent;

class RateUsHandler : public Platform::Component {
public:
    // Starts the review flow without the level check.
    void TryToShow();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RemoteConfigurationSystem* remoteConfigurationSystem();
    LevelSystem* levelSystem();
    void OnRequestRateUs(const RequestRateUsEvent& e);
    // Asks the store for a review flow, then launches it; an error of either step is logged and ends it.
    Platform::Routine ReviewRoutine();

    Platform::Ref<RemoteConfigurationSystem> _remoteConfigurationSystem;
    Platform::Ref<LevelSystem> _levelSystem;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
