/*
 * Turns one front-end frame into game progress: key actions go in first, then the fixed steps due,
 * so a press already counts in this frame's steps. The outcome is read after them. A picture is
 * built only when the painter, the engine's drawn revision or a list that moves with time says the
 * last one no longer holds.
 */
#include "session/FrameLoop.h"

#include "drawing/Painter.h"
#include "platform/engine/Engine.h"
#include "session/Shortcut.h"

namespace OrcaWorks::TrailKnot::Session {

FrameResult FrameLoop::Frame(double realSeconds, const FrameInput& input, Drawing::Painter* painter) {
    FrameResult result;
    if (input.backPressed && !PressShortcut(Shortcut::Back)) {
        // Returning before the clock is fed means this frame's real time is dropped, not banked
        // for later steps.
        result.outcome = Outcome();
        result.closeRequested = true;
        return result;
    }
    if (input.retryPressed)
        PressShortcut(Shortcut::Retry);
    else if (input.confirmPressed)
        PressConfirm();
    for (const auto& [dx, dy] : input.focusMoves) MoveBoardFocus(dx, dy);
    result.steps = steps.StepsFor(realSeconds);
    for (int step = 0; step < result.steps; ++step) session.Tick();
    result.outcome = Outcome();
    if (painter != nullptr && !IsShowing(*painter)) {
        const Drawing::DrawList& list = drawing.Build(session.MainCamera());
        painter->Paint(list);
        lastPainter = painter;
        // Read after the build and the paint, so a revision change made by them does not force a
        // repaint next frame.
        paintedRevision = Platform::Engine::Current().DrawnRevision();
        paintedMovesWithTime = list.movesWithTime;
        result.painted = true;
    }
    return result;
}

bool FrameLoop::IsShowing(const Drawing::Painter& painter) const {
    return &painter == lastPainter && !paintedMovesWithTime &&
           paintedRevision == Platform::Engine::Current().DrawnRevision();
}

LevelOutcome FrameLoop::Outcome() const {
    if (session.IsWon()) return LevelOutcome::Won;
    if (session.IsFailed()) return LevelOutcome::Failed;
    return LevelOutcome::Playing;
}

}  // namespace OrcaWorks::TrailKnot::Session
