// trailknot_solver_oracle [--levels N] [--first I] [--runs R] [--min-gap S] [--max-states N]: checks the solver
// against random play through the game on N random levels and prints the figures; exit status 1 on any
// disagreement.
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/log/Log.h"
#include "session/oracle/SolverOracle.h"

int main(int argc, char** argv) {
    using namespace OrcaWorks::TrailKnot;
    int levels = 320, first = 0, runs = 20;
    long maxStates = 400'000;
    Solver::SolverPace pace;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--levels")
            levels = std::atoi(value);
        else if (flag == "--first")
            first = std::atoi(value);
        else if (flag == "--runs")
            runs = std::atoi(value);
        else if (flag == "--min-gap")
            pace.minGap = std::atof(value);
        else if (flag == "--max-states")
            maxStates = std::atol(value);
        else {
            std::cerr << "unknown flag " << flag << '\n';
            return 2;
        }
    }
    OrcaWorks::Platform::Log::SetConsoleEnabled(false);
    const Oracle::OracleFigures figures = Oracle::SolverOracle::Check(first, levels, runs, pace, maxStates);
    figures.Print(std::cout);
    return figures.Disagreements() == 0 ? 0 : 1;
}
