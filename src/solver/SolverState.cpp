/*
 * Flattens a position into a byte string, so that positions alike in board, pipes, waiting slots,
 * group progress and walk count share one key.
 */
#include "solver/SolverState.h"

namespace OrcaWorks::TrailKnot::Solver {

std::string SolverState::Key() const {
    std::string key;
    key.reserve(types.size() * 2 + released.size() + waiting.size() + 8);
    for (std::size_t i = 0; i < types.size(); ++i) {
        key.push_back(static_cast<char>(types[i]));
        key.push_back(static_cast<char>(covers[i]));
    }
    for (const std::uint8_t count : released) key.push_back(static_cast<char>(count));
    key.push_back('|');
    for (const std::int8_t type : waiting) key.push_back(static_cast<char>(type));
    key.push_back('|');
    key.push_back(static_cast<char>(group));
    key.push_back(static_cast<char>(groupFill));
    // Two bytes, low one first: 300 moves become 44, then 1.
    key.push_back(static_cast<char>(moves & 0xff));
    key.push_back(static_cast<char>(moves >> 8));
    return key;
}

}  // namespace OrcaWorks::TrailKnot::Solver
