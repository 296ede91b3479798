// Tells the player at once when the level has become a dead end: once the characters left can no longer fill the
// groups (WinPossibility), a toast flashes "No way to win now" and NoWayToWinEvent asks the restart button to
// stand out. The level's own failure rules still decide when it ends. The count is a walk over the board and the
// slots, so it is taken again only after something it counts may have changed: a tap, a walk beginning or ending
// (a slot handed out, a character bursting), a pipe putting a character down. It runs in the frame's update that
// follows the change, once the change is whole, and is told once per level.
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
    // Something the count reads may have changed: count again in the next update.
    void OnCountChanged();
    Systems::GameStateSystem* gameStateSystem();

    Platform::Ref<Grids::GridManager> board;
    Platform::Ref<Systems::GameStateSystem> _gameStateSystem;
    bool told = false;     // this level's dead end has been told
    bool changed = false;  // the count may differ from the one last taken
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
