// Loads a level file into everything the game needs to play it, in one call.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "board/CharacterDatas.h"
#include "content/LevelFile.h"
#include "flow/LevelData.h"
#include "flow/LevelSystem.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::Content {

struct LoadedLevel {
    // The level as the level system plays it: its template, time limit and target types; its id is the level's
    // name.
    std::shared_ptr<Systems::LevelData> data;
    // The data every character, cell and target group of the template shares.
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    LevelFile file;              // what the file says, for tools
    std::filesystem::path path;  // the file it was loaded from; empty for a level built from memory
};

class LevelLoader {
public:
    // The level list's file name, in the folder of the level files it names.
    static constexpr const char* LIST_FILE = "list.txt";
    // The fewest levels a list may name: play goes on at the level system's loop index after the last level.
    static constexpr std::size_t MIN_LIST_LEVELS = Systems::LevelSystem::LOOP_LEVEL_INDEX + 1;

    // A level list that cannot be used: "FILE:LINE: what is wrong", or "FILE: what is wrong".
    class ListError : public Platform::InputError {
    public:
        using Platform::InputError::InputError;
    };

    LevelLoader() = delete;

    // Reads the file at `path` as a level to be played ('targets' required) and builds it. A file that cannot be
    // used is refused with LevelFileReader::Error, located in the file.
    static LoadedLevel Load(const std::filesystem::path& path);
    // Builds a level that has been read already. One without targets is refused with std::invalid_argument, as
    // is one that the template builder refuses.
    static LoadedLevel Build(LevelFile file);

    // The level files a list names, in its order, which is the order of play: one level name (the file's name
    // without ".json") per line, beside the list; blank lines and text after '#' are ignored. A name without a
    // file, a name given twice and a list of fewer than MIN_LIST_LEVELS names are refused with ListError.
    static std::vector<std::filesystem::path> ReadList(const std::filesystem::path& listPath);
    // Every level of the list, loaded in its order; refuses what ReadList and Load refuse (a level that the
    // template builder refuses with ListError naming its file).
    static std::vector<LoadedLevel> LoadList(const std::filesystem::path& listPath);
};

}  // namespace OrcaWorks::TrailKnot::Content
