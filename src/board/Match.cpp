/*
 * Compares and hashes pairs of cells by address, ignoring order, so (A, B) and (B, A) act as one
 * key in a hashed container.
 */
#include "board/Match.h"

#include <functional>

namespace OrcaWorks::TrailKnot::Grids {

bool Match::operator==(const Match& other) const {
    return (gridElement1 == other.gridElement1 && gridElement2 == other.gridElement2) ||
           (gridElement1 == other.gridElement2 && gridElement2 == other.gridElement1);
}

std::size_t MatchHash::operator()(const Match& match) const noexcept {
    const std::hash<const GridElement*> cellHash;
    // The unsigned sum may wrap, but it wraps alike for both orders.
    return cellHash(match.GridElement1()) + cellHash(match.GridElement2());
}

}  // namespace OrcaWorks::TrailKnot::Grids
