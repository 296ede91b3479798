// The solver against random play through the game, on a few random levels of every obstacle mix: a level random
// play wins is never called unsolvable, the solver's plans win in the game, and the random runs end in the model
// as they do in the game. `trailknot_solver_oracle` runs the same check on as many levels as asked.
#include <gtest/gtest.h>

#include <sstream>

#include "session/oracle/SolverOracle.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Oracle {
namespace {

using SolverOracleTest = Testing::FrameworkTest;

TEST_F(SolverOracleTest, AgreesWithRandomPlayThroughTheGame) {
    // Levels 32 to 43 are snake levels with ice, barrels, bombs and pipes; 0 to 3 base ones.
    for (const int first : {0, 32, 40}) {
        const OracleFigures figures = SolverOracle::Check(first, 4, 3, {}, 20'000);
        std::ostringstream report;
        figures.Print(report);
        EXPECT_EQ(figures.Disagreements(), 0) << report.str();
        EXPECT_EQ(figures.levels, 4) << report.str();
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Oracle
