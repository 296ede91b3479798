/*
 * Turns a pair of coordinates into the table's key and wraps or unwraps the cell reference stored
 * under it.
 */
#include "board/GridElementSerializableDictionary.h"

#include "board/GridElement.h"

namespace OrcaWorks::TrailKnot::Grids {

GridElement* GridElementSerializableDictionary::Get(int x, int y) const { return at({x, y}).Get(); }

void GridElementSerializableDictionary::Add(int x, int y, GridElement* grid) {
    SerializableDictionary::Add({x, y}, Platform::Ref<GridElement>(grid));
}

}  // namespace OrcaWorks::TrailKnot::Grids
