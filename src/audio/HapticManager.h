// Turns game events into haptic presets while it is enabled: heavy for a tap on a character with no way out,
// soft at the start of a walk, warning when the drone drops its cage, failure when a bomb's explosion ends,
// soft for a selected cell, warning for cells that do not match, light for a collected star. The end of a walk
// and a won or failed game play nothing. Stars go through the rate limit, since one sweep may take several in a
// frame: a sweep is felt as one tick per star, not as a buzz.
#pragma once

#include "audio/VibrationSystem.h"
#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::Grids {
class CharacterSelectDisableEvent;
class GridElementSelectedEvent;
}  // namespace OrcaWorks::TrailKnot::Grids
namespace OrcaWorks::TrailKnot::Characters {
class CharacterMoveEvent;
class GridElementsNotMatchEvent;
}  // namespace OrcaWorks::TrailKnot::Characters
namespace OrcaWorks::TrailKnot {
class StarCollectEvent;
}
namespace OrcaWorks::TrailKnot::LevelElements {
class DroneStatusEvent;
class BombExplodeEndEvent;
}  // namespace OrcaWorks::TrailKnot::LevelElements

namespace OrcaWorks::Systems {

class HapticManager : public Platform::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Looked up in the registry on first use.
    VibrationSystem* vibrationSystem();

    void OnCharacterSelectDisable(const TrailKnot::Grids::CharacterSelectDisableEvent& e);
    void OnCharacterMove(const TrailKnot::Characters::CharacterMoveEvent& e);
    void OnDroneStatus(const TrailKnot::LevelElements::DroneStatusEvent& e);
    void OnBombExplodeEnd(const TrailKnot::LevelElements::BombExplodeEndEvent& e);
    void OnGridElementSelected(const TrailKnot::Grids::GridElementSelectedEvent& e);
    void OnGridElementsNotMatch(const TrailKnot::Characters::GridElementsNotMatchEvent& e);
    void OnStarCollect(const TrailKnot::StarCollectEvent& e);

    Platform::Ref<VibrationSystem> _vibrationSystem;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
