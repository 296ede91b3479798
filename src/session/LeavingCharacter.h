// Whether a tap on a cell's character sends it off the board now, as the game decides it: for the bots that tap
// like a player.
#pragma once

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
class GridManager;
}  // namespace OrcaWorks::TrailKnot::Grids

namespace OrcaWorks::TrailKnot::Session {

// The level goes on, the cell's character is selectable and has a route to the top row, and a waiting slot is free
// (the game asks for one even for a walk into the group).
bool CanLeaveNow(const Grids::GridManager& board, const Grids::GridElement& cell);

}  // namespace OrcaWorks::TrailKnot::Session
