// What a designer asks the generator for: the board, its characters and groups, the obstacle mix, the band of
// difficulty a level must measure in, and the seed that makes the same request give the same level.
#pragma once

#include <cstdint>

#include "content/LevelFile.h"

namespace OrcaWorks::TrailKnot::Generator {

struct ObstacleMix {
    int ice = 0;
    int barrels = 0;
    int bombs = 0;
    int pipes = 0;
    int holes = 0;  // cells no route crosses
    bool drone = false;
};

struct DifficultyBand {
    double min = 0.0;  // on the measure's scale, 0 (every careful tap order wins) to 100
    double max = 100.0;

    bool Holds(double difficulty) const { return difficulty >= min && difficulty <= max; }
};

struct LevelRequest {
    static constexpr int MAX_COLUMNS = 11;  // what fits on the screen with a fingertip per cell
    static constexpr int MAX_ROWS = 12;
    static constexpr int MAX_COLOURS = 5;  // the default palette

    int width = 6;
    int height = 7;
    Content::LevelFile::CharacterKind kind = Content::LevelFile::CharacterKind::Snake;
    int colours = 3;
    int groupSize = 3;  // slots of every target group
    int groups = 0;     // target groups; 0: as many as fill about half the board
    int waitingSlots = 5;
    ObstacleMix obstacles;
    DifficultyBand band;
    double timeFactor = 2.0;  // the time limit over the human-paced replay's time, at least 1
    std::uint64_t seed = 1;

    // The groups asked for, or the ones that fill about half the board's open cells.
    int GroupCount() const;
};

}  // namespace OrcaWorks::TrailKnot::Generator
