// Reads level files: JSON documents that describe a board row by row and everything else a level needs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/LevelFile.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::Content {

// The format is described in docs/levels.md. A file is checked completely before anything is returned, and
// every mistake is refused with an Error located in the file.
class LevelFileReader {
public:
    // A file that cannot be used as a level: "FILE:LINE:COLUMN: what is wrong", or "FILE: what is wrong" when
    // the file cannot be read at all.
    class Error : public Platform::InputError {
    public:
        using Platform::InputError::InputError;
    };

    enum class Purpose {
        Board,  // only the board is wanted (route queries, board tests): 'targets' may be left out
        Play,   // the level is to be played: 'targets' is required
    };

    LevelFileReader() = delete;

    // Parses `text`; `fileName` names the source in messages and, without its folders and extension, the
    // level. A file with 'colors' has one character type per colour; any other has `paletteTypeCount` types,
    // those of the game's default palette. Character types must lie in [0, type count).
    static LevelFile Parse(std::string_view text, const std::string& fileName, int paletteTypeCount,
                           Purpose purpose = Purpose::Board);
    // Reads and parses the file at `path`.
    static LevelFile Load(const std::filesystem::path& path, int paletteTypeCount, Purpose purpose = Purpose::Board);
};

}  // namespace OrcaWorks::TrailKnot::Content
