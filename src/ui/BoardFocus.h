// Play without a pointer: the arrow keys, a controller's d-pad or stick move a focus between everything on the
// board a tap could reach (every character, whatever holds it, and every star still to collect), and the confirm
// key taps the focused one. The tap goes down the pointer's own path (a press at the focused point, a release
// the next frame), so it does exactly what a tap there does, and a pop-up or curtain over it takes it as it takes
// a tap. The ring (BoardFocusWindow) shows from the first key on; when the focused character leaves, the focus
// goes to what is nearest to where it was. Outside play (menu, pause, result screens) the ring is hidden and the
// keys leave the board alone.
#pragma once

#include <optional>
#include <vector>

#include "framework/EventSubscriptions.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class Camera;
}
namespace OrcaWorks::Systems {
class LevelLoadedEvent;
}
namespace OrcaWorks::TrailKnot {
class Star;
}
namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
class GridManager;
}  // namespace OrcaWorks::TrailKnot::Grids

namespace OrcaWorks::TrailKnot::UIs {

class BoardFocusWindow;

class BoardFocus : public Platform::Component {
public:
    // Touch input's id for the focus's taps, apart from the mouse's and the fingers'.
    static constexpr int POINTER_ID = 90;
    // A step sideways counts this much more than a step along the way the key points.
    static constexpr float SIDEWAYS_WEIGHT = 2.0f;
    static constexpr float RING_SCALE = 1.15f;  // of a cell's width on the screen

    // What the focus can rest on: a cell's character or a star.
    struct Target {
        Platform::Ref<Grids::GridElement> cell;
        Platform::Ref<Star> star;
        bool operator==(const Target& other) const { return cell == other.cell && star == other.star; }
    };

    // Moves the focus one step towards (dx, dy) on the screen (x right, y up): up and down to the nearest target
    // that way, a step sideways counting SIDEWAYS_WEIGHT times; left and right to the previous or next target in
    // reading order (along its row, then on to the next row), so that those two keys alone pass every target. The
    // first key only shows the focus. False when nothing lies that way (the focus stays).
    bool Move(int dx, int dy);
    // Taps the focused target; the first key only shows the focus. False when there is nothing to focus.
    bool Tap();

    // Everything a tap could reach now, in board order, then the stars.
    std::vector<Target> Targets() const;
    std::optional<Target> Focused() const;
    // The target one step from `from` towards (dx, dy), as Move takes it; none when nothing lies that way.
    std::optional<Target> StepFrom(const Target& from, int dx, int dy) const;
    // Where the focused target is on the screen (pixels, origin bottom-left).
    std::optional<Platform::Vector2> FocusedPoint() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void OnLevelLoaded(const Systems::LevelLoadedEvent& e);
    // The level waits for its first move or is being played: the keys reach the board only then, never under a
    // pause, a result screen or the menu.
    static bool IsInPlay();
    std::optional<Platform::Vector2> ScreenPointOf(const Target& target) const;
    std::optional<Target> StepAlongRows(const Target& from, int dx) const;
    bool IsReachable(const Target& target) const;
    // Keeps the focus on a target still there, or moves it to the one nearest where it was.
    bool Refocus();
    void ShowRing();

    Platform::Ref<Grids::GridManager> board;
    Platform::Ref<BoardFocusWindow> ring;
    std::optional<Target> focused;
    std::optional<Platform::Vector2> lastPoint;
    std::optional<Platform::Vector2> pendingRelease;  // the tap's press went down; it goes up next frame
    bool shown = false;                               // a key has been used this level
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
