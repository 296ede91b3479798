// Checks the solver against random play through the real game on random levels: a level that random play wins
// must not be called unsolvable, the solver's plans must win in the game, and every random run must end in the
// solver's model as it ended in the game. And against a brute force through the model: where it answers, the
// solver must answer alike (a win where it finds one, none where it finds none).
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
    int bruteForced = 0;                      // levels the brute force answered within its budget
    int runs = 0;
    int runsWon = 0;
    // The disagreements: a level random play won that the solver calls unsolvable; a plan that did not win in
    // the game; a run whose taps end otherwise in the model than in the game; a level the brute force through the
    // model answers otherwise than the solver.
    int unsolvableButWon = 0;
    int plansLost = 0;
    int runsModelledWrong = 0;
    int bruteForceDisagrees = 0;
    std::vector<std::string> details;  // one line per disagreement

    int Disagreements() const { return unsolvableButWon + plansLost + runsModelledWrong + bruteForceDisagrees; }
    void Print(std::ostream& out) const;
};

class SolverOracle {
public:
    // Random levels `first` to `first + count - 1`, each played `runsPerLevel` times at `pace`; the solver and the
    // brute force give up on a level after `maxStates` positions.
    static OracleFigures Check(int first, int count, int runsPerLevel, Solver::SolverPace pace, long maxStates);
};

}  // namespace OrcaWorks::TrailKnot::Oracle
