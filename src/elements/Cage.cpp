/*
 * Keeps the cell reference that the drone sets at drop and clears at pick-up.
 */
#include "elements/Cage.h"

#include "board/GridElement.h"

namespace OrcaWorks::TrailKnot::LevelElements {

Grids::GridElement* Cage::GetGridElement() const { return gridElement.Get(); }

void Cage::SetGrid(Grids::GridElement* value) { gridElement = value; }

}  // namespace OrcaWorks::TrailKnot::LevelElements
