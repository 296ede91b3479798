// Two cells whose characters could be matched; the drones count such pairs to decide where to cage.
#pragma once

#include <cstddef>

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

// A value record used within one availability count; it does not outlive the cells it names.
class Match {
public:
    Match(GridElement* gridElement1, GridElement* gridElement2)
        : gridElement1(gridElement1), gridElement2(gridElement2) {}

    GridElement* GridElement1() const { return gridElement1; }
    GridElement* GridElement2() const { return gridElement2; }

    // The same two cells in either order.
    bool operator==(const Match& other) const;

private:
    GridElement* gridElement1;
    GridElement* gridElement2;
};

// The sum of the two cells' hashes, so that it ignores their order as equality does.
struct MatchHash {
    std::size_t operator()(const Match& match) const noexcept;
};

}  // namespace OrcaWorks::TrailKnot::Grids
