// Runs the store's review flow when asked and the player has just passed the review level (the remote
// configuration's RateUsLevel): the highest level number is RateUsLevel + 1. The player is asked first, in the
// game's own pop-up (RateUsPopUp); only a yes launches the store's review. A review the store cannot offer (no
// review page) or a page at a placeholder address (a reserved example domain, as shipped before a release) is
// never asked about.
#pragma once

#include <string>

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
    // An address on a domain reserved for examples ("example.com", "*.example.org", "*.test", ...).
    static bool IsPlaceholderAddress(const std::string& address);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RemoteConfigurationSystem* remoteConfigurationSystem();
    LevelSystem* levelSystem();
    void OnRequestRateUs(const RequestRateUsEvent& e);
    // Asks the store for a review flow, then the player, then launches it on a yes; an error of either store step
    // is logged and ends it.
    Platform::Routine ReviewRoutine();

    Platform::Ref<RemoteConfigurationSystem> _remoteConfigurationSystem;
    Platform::Ref<LevelSystem> _levelSystem;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
