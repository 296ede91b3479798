// The solver's search on every shipped level of the list, which must be answered well under a second each, and on
// a large board of ten colours whose proof examines about a million positions.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/CharacterDatas.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "solver/LevelSolver.h"

namespace {

using namespace OrcaWorks::TrailKnot;

void SolveLevel(benchmark::State& state, const std::filesystem::path& file) {
    const Content::LevelFile level = Content::LevelFileReader::Load(
        file, Characters::CharacterDatas::CreateDefault()->TypeCount(), Content::LevelFileReader::Purpose::Play);
    const Solver::LevelSolver solver(level);
    long positions = 0;
    for (auto _ : state) {
        const Solver::SolverResult result = solver.Solve();
        positions = result.states;
        benchmark::DoNotOptimize(result.taps.data());
    }
    state.counters["positions"] = static_cast<double>(positions);
}

const bool REGISTERED = [] {
    const std::filesystem::path source(TRAILKNOT_SOURCE_DIR);
    const std::filesystem::path list = source / "content" / "levels" / Content::LevelLoader::LIST_FILE;
    for (const std::filesystem::path& file : Content::LevelLoader::ReadList(list))
        benchmark::RegisterBenchmark(("Solve/" + file.stem().string()).c_str(), SolveLevel, file)
            ->Unit(benchmark::kMillisecond);
    // One run is a second or so: a single iteration measures it well enough.
    benchmark::RegisterBenchmark("Solve/colours12", SolveLevel, source / "bench" / "fixtures" / "colours12.json")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}();

}  // namespace
