// Sent when a star on the board is collected; the star pool turns it into one gold.
#pragma once

#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"
#include "rewards/Star.h"

namespace OrcaWorks::TrailKnot {

class StarCollectEvent : public Systems::SelfSendingEvent<StarCollectEvent, Star*> {
public:
    // The collected star; empty once it no longer exists.
    Star* GetStar() const { return star.Get(); }

private:
    friend EventRecord;
    explicit StarCollectEvent(Star* star) : star(star) {}
    Platform::Ref<Star> star;
};

}  // namespace OrcaWorks::TrailKnot
