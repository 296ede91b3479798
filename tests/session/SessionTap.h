// A tap on a board cell of a running session, through the real input path: the pointer goes down for a frame
// at the cell's character (or the cell) and up again.
#pragma once

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "platform/input/TouchInput.h"
#include "session/GameSession.h"

namespace OrcaWorks::TrailKnot::Session {

inline void TapCell(GameSession& session, int x, int y) {
    const Grids::GridElement& cell = *session.Board()->GetGridElements().at(Platform::Vector2Int(x, y)).Get();
    const Platform::Vector2 point = session.ScreenPointOfCell(cell);
    Platform::TouchInput::Current().QueuePointerDown(0, point);
    session.Tick();
    Platform::TouchInput::Current().QueuePointerUp(0, point);
    session.Tick();
}

}  // namespace OrcaWorks::TrailKnot::Session
