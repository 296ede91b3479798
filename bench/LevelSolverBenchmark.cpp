// The solver's search on every shipped level of the list: a level must be answered well under a second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/CharacterDatas.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "solver/LevelSolver.h"

namespace {

using namespace OrcaWorks::TrailKnot;

void SolveShippedLevel(benchmark::State& state, const std::filesystem::path& file) {
    const Content::LevelFile level = Content::LevelFileReader::Load(
        file, Characters::CharacterDatas::CreateDefault()->TypeCount(), Content::LevelFileReader::Purpose::Play);
    // Reading the level and constructing the solver happen before the loop; the time covers Solve
    // alone.
    const Solver::LevelSolver solver(level);
    long positions = 0;
    for (auto _ : state) {
        const Solver::SolverResult result = solver.Solve();
        positions = result.states;
        benchmark::DoNotOptimize(result.taps.data());
    }
    state.counters["positions"] = static_cast<double>(positions);
}

// Runs during static initialisation, before main starts the benchmarks, because the set of levels
// is known only once the list is read. The constant exists to give the lambda a reason to run.
const bool REGISTERED = [] {
    const std::filesystem::path list =
        std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels" / Content::LevelLoader::LIST_FILE;
    // The stem drops folder and extension, so a listed level02.json is reported as Solve/level02.
    for (const std::filesystem::path& file : Content::LevelLoader::ReadList(list))
        benchmark::RegisterBenchmark(("Solve/" + file.stem().string()).c_str(), SolveShippedLevel, file)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
