// Checks the solver against random play through the real game on random levels: a level that random play wins
// must not be called unsolvable, the solver's plans must win in the game, and every random run must end in the
// solver's model as it ended in the game.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "solver/SolverPace.h"

namespace OrcaWorks::TrailKnot::Oracle {

struct OracleFigures {
    int levels = 0;
    int won = 0, noSolution = 0, gaveUp = 0;  // the solver's verdicts
    int randomlyWon = 0;                      // levels won by at least one random run
    int plansWonInGame = 0;                   // of the solver's wins
    int runs = 0;
    int runsWon = 0;
    // The disagreements: a level random play won that the solver calls unsolvable; a plan that did not win in
    // the game; a run whose taps end otherwise in the model than in the game.
    int unsolvableButWon = 0;
    int plansLost = 0;
    int runsModelledWrong = 0;
    std::vector<std::string> details;  // one line per disagreement

    int Disagreements() const { return unsolvableButWon + plansLost + runsModelledWrong; }
    void Print(std::ostream& out) const;
};

class SolverOracle {
public:
    // Random levels `first` to `first + count - 1`, each played `runsPerLevel` times at `pace`; the solver gives
    // up on a level after `maxStates` positions.
    static OracleFigures Check(int first, int count, int runsPerLevel, Solver::SolverPace pace, long maxStates);
};

}  // namespace OrcaWorks::TrailKnot::Oracle
