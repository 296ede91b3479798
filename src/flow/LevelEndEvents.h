// The four events after which play on a level is over: it was won or failed, a bomb went off, or the waiting
// slots ran full. A listener that only needs to know that play ended subscribes one method to all four.
#pragma once

#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameWonEvent.h"
#include "framework/EventSubscriptions.h"
#include "slots/CustomGameEndEvent.h"

namespace OrcaWorks::TrailKnot {

class LevelEndEvents {
public:
    template <typename Target>
    static void Subscribe(Systems::EventSubscriptions& subscriptions, Target* target, void (Target::*onLevelEnd)()) {
        subscriptions.AddForEach<Systems::GameFailedEvent, Systems::GameWonEvent,
                                 LevelElements::BombExplodeTriggerEvent, Slots::CustomGameEndEvent>(target, onLevelEnd);
    }
};

}  // namespace OrcaWorks::TrailKnot
