/*
 * Proves a level at the slowest pace that works, measures its difficulty and lets the bot play it
 * at that same pace, so that the two results can be compared. RankCorrelation then tells how well
 * two such series agree in order, whatever their scales, by comparing ranks instead of values.
 */
#include "generator/LevelJudge.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "session/LevelProver.h"
#include "session/RandomPacedBot.h"

namespace OrcaWorks::TrailKnot::Generator {

namespace {
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        // Finds the run i..j of equal values and gives each the mean of its ranks, counted from 1:
        // for {10, 20, 20, 30} the twenties hold positions 1 and 2, so 0.5 * 3 + 1 = 2.5.
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double mean = 0.5 * static_cast<double>(i + j) + 1.0;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}
}  // namespace

JudgedLevel LevelJudge::Judge(const Content::LoadedLevel& level, const std::filesystem::path& path, int botRuns,
                              const std::function<void()>& progress) {
    JudgedLevel judged;
    judged.name = level.file.name;
    const Solver::LevelSolver::Progress searching = [&](long, std::size_t) {
        if (progress) progress();
    };
    Session::LevelProof proof;
    // When neither pace is proved, the quick one stays in minGap and its failed proof is what gets
    // measured.
    for (const double gap : {HUMAN_GAP, QUICK_GAP}) {
        judged.minGap = gap;
        proof = Session::LevelProver::Prove(level, path, Solver::SolverPace{gap}, MAX_STATES, searching);
        if (proof.proved) break;
    }
    judged.proved = proof.proved;
    if (progress) progress();
    const Session::BotPace pace{judged.minGap, 2.0 * judged.minGap};
    judged.difficulty = DifficultyMeasure::Measure(level.file, proof, pace);
    if (progress) progress();
    judged.botWinRate = Session::RandomPacedBot::WinRate(level, pace, botRuns);
    return judged;
}

double LevelJudge::RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2) return 0.0;
    const std::vector<double> ra = Ranks(a);
    const std::vector<double> rb = Ranks(b);
    const double n = static_cast<double>(a.size());
    // Mean ranks keep the sum of the ranks, so this holds with ties too.
    const double mean = (n + 1.0) / 2.0;
    double sab = 0.0;
    double saa = 0.0;
    double sbb = 0.0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - mean) * (rb[i] - mean);
        saa += (ra[i] - mean) * (ra[i] - mean);
        sbb += (rb[i] - mean) * (rb[i] - mean);
    }
    // {1, 2, 3} against {3, 1, 2} gives sab = -1 and saa = sbb = 2, hence -0.5. A constant series
    // has no spread, and the test avoids dividing by zero.
    return saa > 0.0 && sbb > 0.0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

}  // namespace OrcaWorks::TrailKnot::Generator
