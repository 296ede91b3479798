// The levels a content folder offers, in the order they are played: the ones its level list names, or, without a
// list, every level file of the folder, the numbered main levels first.
#pragma once

#include <filesystem>
#include <vector>

#include "content/LevelLoader.h"

namespace OrcaWorks::TrailKnot::Content {

class LevelCatalogue {
public:
    LevelCatalogue() = delete;

    // The levels of `levelsDir` in play order. Throws LevelFileReader::Error for a file that cannot be played, and
    // LevelLoader::ListError for a broken or short level list, a folder that cannot be read or one that holds too
    // few levels for the game to loop back (LevelLoader::MIN_LIST_LEVELS).
    static std::vector<LoadedLevel> Load(const std::filesystem::path& levelsDir);

    // Puts level files in the order they are played: the numbered main levels ("level01.json", "level2.json", ...)
    // by number first, then the others by file name.
    static void SortIntoPlayOrder(std::vector<std::filesystem::path>& levelFiles);
};

}  // namespace OrcaWorks::TrailKnot::Content
