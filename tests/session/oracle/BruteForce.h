// Every line of play a level's model allows, tried one by one: each tap the model offers and each wait from every
// position, positions merged only when they are the same in every field at the same frame. It shares the model's
// rules with the solver but none of its shortcuts (the quick searches, the keys that forget times, the time-left
// rule), so it can tell whether those ever lose a win.
#pragma once

#include <optional>

#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Oracle {

class BruteForce {
public:
    // Whether some line wins; nothing when more than `maxStates` positions would have to be examined.
    static std::optional<bool> Wins(const Solver::LevelSolver& solver, long maxStates);
};

}  // namespace OrcaWorks::TrailKnot::Oracle
