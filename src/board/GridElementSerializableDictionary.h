// The board's cell table: cell coordinate to cell, enumerated in the order the cells were added.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "util/SerializableDictionary.h"

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

class GridElementSerializableDictionary
    : public Utility::SerializableDictionary<Platform::Vector2Int, Platform::Ref<GridElement>> {
public:
    // The cell stored under (x, y); throws std::out_of_range when there is none. Null once that cell is destroyed.
    GridElement* Get(int x, int y) const;
    // Stores `grid` under (x, y); throws std::invalid_argument when the key is taken.
    void Add(int x, int y, GridElement* grid);
};

}  // namespace OrcaWorks::TrailKnot::Grids
