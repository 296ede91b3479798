// The feedbacks of play: a "+1" rising where a star was collected, and a face over the screen that ends a level
// (heart eyes when it is won, a sad face when it is failed).
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {
class GameFailedEvent;
class GameWonEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot {
class StarCollectEvent;
}

namespace OrcaWorks::TrailKnot::UIs {

class PlayFeedbacks : public Platform::Component {
public:
    static constexpr const char* STAR_TEXT = "+1";
    // The coin's gold, light on the feedback's dark backing.
    static constexpr Platform::Color STAR_TEXT_COLOR{1.0f, 0.84f, 0.31f, 1.0f};
    // Where the face shows: the middle of the screen's width, above the end screens' panel.
    static constexpr float FACE_HEIGHT = 0.82f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnStarCollect(const StarCollectEvent& e);
    void OnGameWon(const Systems::GameWonEvent& e);
    void OnGameFailed(const Systems::GameFailedEvent& e);
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
