// Tells the player at once when the level has become a dead end: once the characters left can no longer fill the
// groups (WinPossibility), a toast flashes "No way to win now" and NoWayToWinEvent asks the restart button to
// stand out. The level's own failure rules still decide when it ends. Checked every frame of play (the count is
// a walk over the board and the slots), once per level.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {
class GameStateSystem;
class LevelLoadedEvent;
}  // namespace OrcaWorks::Systems
namespace OrcaWorks::TrailKnot::Grids {
class GridManager;
}

namespace OrcaWorks::TrailKnot::UIs {

class DeadEndNotice : public Platform::Component {
public:
    static constexpr const char* MESSAGE = "No way to win now";

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void OnLevelLoaded(const Systems::LevelLoadedEvent& e);
    Systems::GameStateSystem* gameStateSystem();

    Platform::Ref<Grids::GridManager> board;
    Platform::Ref<Systems::GameStateSystem> _gameStateSystem;
    bool told = false;  // this level's dead end has been told
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
