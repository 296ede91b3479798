// Makes levels for a request, one accepted level at a time: it draws candidates (BoardBuilder), proves each with
// the solver through the real game at the human pace (Session::LevelProver), sets the time limit from the
// proof's replay, measures the difficulty (DifficultyMeasure) and keeps the first candidate inside the band,
// proved once more at its final time limit, with the winning replay of that proof.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "content/LevelFile.h"
#include "content/ReplayFile.h"
#include "generator/DifficultyMeasure.h"
#include "generator/LevelRequest.h"
#include "solver/SolverPace.h"

namespace OrcaWorks::TrailKnot::Generator {

struct GeneratedLevel {
    Content::LevelFile file;     // named, with its note and final time limit
    Content::ReplayFile replay;  // wins it at the human pace; its level path is where the file is to be written
    Difficulty difficulty;
    int candidates = 0;    // drawn for it, itself included
    double seconds = 0.0;  // wall-clock time from its first candidate to its acceptance
};

class LevelGenerator {
public:
    // A line on how the work goes: for a progress report.
    using Progress = std::function<void(const std::string& status)>;
    static constexpr long MAX_STATES = 1'000'000;  // a candidate the solver cannot settle in these is dropped
    static constexpr double ROUND_TIMER_TO = 5.0;  // seconds

    // Levels go to `levelsDir` under names not in `taken`; the proofs keep to `pace`.
    LevelGenerator(LevelRequest request, std::filesystem::path levelsDir, std::set<std::string> taken,
                   Solver::SolverPace pace = {});

    // The next accepted level, or nothing when `maxCandidates` candidates in a row were all rejected.
    std::optional<GeneratedLevel> Next(int maxCandidates, const Progress& progress = {});

    int CandidatesDrawn() const { return drawn; }

private:
    // Why a candidate was dropped, or nothing when `level` is accepted.
    std::optional<std::string> Try(std::uint64_t seed, GeneratedLevel& level, const Progress& progress);

    LevelRequest request;
    std::filesystem::path levelsDir;
    std::set<std::string> taken;
    Solver::SolverPace pace;
    int drawn = 0;
};

}  // namespace OrcaWorks::TrailKnot::Generator
