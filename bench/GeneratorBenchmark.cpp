// Making a level, proofs included, by board size: the time per accepted level, and the candidates drawn for each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "generator/LevelGenerator.h"

namespace {

using namespace OrcaWorks::TrailKnot;

// Times one generator over a fixed set of Next calls. The clock runs per call, whether or not the
// call returned a level; only the counter is per accepted level.
void GenerateLevels(benchmark::State& state, int width, int height, Content::LevelFile::CharacterKind kind) {
    Generator::LevelRequest request;
    request.width = width;
    request.height = height;
    request.kind = kind;
    request.colours = 4;
    request.obstacles = {.ice = 2, .barrels = 2, .pipes = 1};
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    long accepted = 0;
    // Built before the loop, so its construction stays out of the timing and its count of
    // candidates runs on across the iterations.
    Generator::LevelGenerator generator(request, folder, {});
    for (auto _ : state) {
        const auto level = generator.Next(100);
        if (level) ++accepted;
        benchmark::DoNotOptimize(level);
    }
    // Candidates from calls that gave no level count too: 40 drawn for 8 accepted gives 5. With
    // none accepted it shows 0 instead of dividing by zero.
    state.counters["candidates per level"] =
        accepted > 0 ? static_cast<double>(generator.CandidatesDrawn()) / static_cast<double>(accepted) : 0.0;
}

// Initialising this constant registers the eight benchmarks, four sizes by two kinds, with names
// like "Generate/snake/5x6".
const bool REGISTERED = [] {
    const struct {
        int width;
        int height;
    } sizes[] = {{5, 6}, {6, 7}, {8, 10}, {11, 12}};
    for (const auto& size : sizes)
        for (const auto kind : {Content::LevelFile::CharacterKind::Snake, Content::LevelFile::CharacterKind::Base}) {
            const std::string name = std::string("Generate/") +
                                     (kind == Content::LevelFile::CharacterKind::Snake ? "snake/" : "base/") +
                                     std::to_string(size.width) + "x" + std::to_string(size.height);
            benchmark::RegisterBenchmark(name.c_str(), GenerateLevels, size.width, size.height, kind)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    return true;
}();

}  // namespace
