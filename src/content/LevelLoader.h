// Loads a level file into everything the game needs to play it, in one call.
#pragma once

#include <filesystem>
#include <memory>

#include "board/CharacterDatas.h"
#include "content/LevelFile.h"
#include "flow/LevelData.h"

namespace OrcaWorks::TrailKnot::Content {

struct LoadedLevel {
    // The level as the level system plays it: its template, time limit and target types; its id is the level's
    // name.
    std::shared_ptr<Systems::LevelData> data;
    // The data every character, cell and target group of the template shares.
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    LevelFile file;  // what the file says, for tools
};

class LevelLoader {
public:
    LevelLoader() = delete;

    // Reads the file at `path` as a level to be played ('targets' required) and builds it. A file that cannot be
    // used is refused with LevelFileReader::Error, located in the file.
    static LoadedLevel Load(const std::filesystem::path& path);
    // Builds a level that has been read already. One without targets is refused with std::invalid_argument, as
    // is one that the template builder refuses.
    static LoadedLevel Build(LevelFile file);
};

}  // namespace OrcaWorks::TrailKnot::Content
