// Asks for an interstitial ad, shown when the publishing bridge's gate allows.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class ShowInterstitialAdEvent : public EventRecord<ShowInterstitialAdEvent> {
private:
    friend EventRecord;
    ShowInterstitialAdEvent() = default;
};

}  // namespace OrcaWorks::Systems
