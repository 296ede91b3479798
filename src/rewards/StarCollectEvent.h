// Sent when a star on the board is collected; the star pool turns it into one gold.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"
#include "rewards/Star.h"

namespace OrcaWorks::TrailKnot {

class StarCollectEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<StarCollectEvent> Create(Star* star) {
        auto record = std::shared_ptr<StarCollectEvent>(new StarCollectEvent(star));
        Systems::EventManager::Send(record);
        return record;
    }
    // The collected star; empty once it no longer exists.
    Star* GetStar() const { return star.Get(); }

private:
    explicit StarCollectEvent(Star* star) : star(star) {}
    Platform::Ref<Star> star;
};

}  // namespace OrcaWorks::TrailKnot
