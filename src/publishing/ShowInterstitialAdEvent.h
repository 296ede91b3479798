// Asks for an interstitial ad, shown when the publishing bridge's gate allows.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class ShowInterstitialAdEvent : public CustomEvent {
public:
    // Builds the record; the requester passes it to the bus.
    static std::shared_ptr<ShowInterstitialAdEvent> Create() {
        return std::shared_ptr<ShowInterstitialAdEvent>(new ShowInterstitialAdEvent());
    }

private:
    ShowInterstitialAdEvent() = default;
};

}  // namespace OrcaWorks::Systems
