// Writes a generated level as a level file that the game's reader takes, laid out as the hand-made ones are:
// one field a line and the board as text rows with the cells in columns, so that a level reads like its board.
#pragma once

#include <filesystem>
#include <string>

#include "content/LevelFile.h"

namespace OrcaWorks::TrailKnot::Generator {

class GeneratedLevelWriter {
public:
    GeneratedLevelWriter() = delete;

    // The file's text. Covers the fields the generator sets: note, time limit, kind, targets, slot counts, pipes,
    // drone, run speed and the board; the slot area's distances and the colours keep their defaults.
    static std::string Format(const Content::LevelFile& level);
    // Writes the text to `path` as Platform::OutputFile does; throws what it throws.
    static void Write(const Content::LevelFile& level, const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Generator
