// The one frame loop of every way the game runs: the window, the headless replays, and any front end to come.
// The front end owns the clock and the waiting: it calls Frame once for each frame of its own (from its event loop,
// a timer or the display's refresh callback) with the real time since the last one, and never blocks inside. The
// loop plays that time in the engine's fixed steps, the step replays take, so a session played in a window plays
// back frame for frame.
#pragma once

#include <cstdint>

#include "drawing/FrameDrawing.h"
#include "session/FixedStepClock.h"
#include "session/FrameInput.h"
#include "session/GameSession.h"

namespace OrcaWorks::Drawing {
class Painter;
}  // namespace OrcaWorks::Drawing

namespace OrcaWorks::TrailKnot::Session {

enum class LevelOutcome { Playing, Won, Failed };

struct FrameResult {
    int steps = 0;                                 // fixed steps played
    LevelOutcome outcome = LevelOutcome::Playing;  // of the level on the board, after them
    // Back found nothing on show to step back from (the main menu): the front end closes the game. Such a frame
    // plays no step and draws nothing.
    bool closeRequested = false;
    // The painter was handed a new picture. False when nothing drawn has changed since it last painted: the
    // picture on show is still right, and a front end may idle until input or its next frame.
    bool painted = false;
};

class FrameLoop {
public:
    explicit FrameLoop(GameSession& session) : session(session) {}

    // One frame: the keys' actions press their buttons or move and tap the board's focus (Shortcut.h), the fixed
    // steps due after `realSeconds` more of real time are played (FixedStepClock), and the main camera's view with
    // the screens is drawn with `painter` when one is given (none for a headless run) and something it shows has
    // changed since that painter last painted (Platform::DrawnChanges; a burst in flight changes with time alone):
    // the draw list is not built to find out. A paused game is not framed: the front end stops calling and hands
    // in no more than the time since it resumed.
    FrameResult Frame(double realSeconds, const FrameInput& input, Drawing::Painter* painter);

    LevelOutcome Outcome() const;

private:
    // Whether `painter` still shows the scene as it stands.
    bool IsShowing(const Drawing::Painter& painter) const;

    GameSession& session;
    FixedStepClock steps;
    Drawing::FrameDrawing drawing;
    const Drawing::Painter* lastPainter = nullptr;  // the painter handed the last picture, and what it showed
    std::uint64_t paintedRevision = 0;
    bool paintedMovesWithTime = false;
};

}  // namespace OrcaWorks::TrailKnot::Session
