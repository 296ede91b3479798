/*
 * Turns level files into playable levels, one at a time or from a list. ReadList checks the list's
 * text and that the named files exist, without opening them; LoadList then passes each path to
 * Load, which parses the file and hands the result to Build. Build can also be called alone with a
 * description made in memory, and leaves the path empty. Failures are thrown, so a list with one
 * bad level yields no levels at all.
 */
#include "content/LevelLoader.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/CharacterDatasBuilder.h"
#include "content/LevelFileReader.h"
#include "content/LevelTemplateBuilder.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/TextExcerpt.h"

namespace OrcaWorks::TrailKnot::Content {

LoadedLevel LevelLoader::Load(const std::filesystem::path& path) {
    const int paletteTypeCount = Characters::CharacterDatas::CreateDefault()->TypeCount();
    // The default palette is created just for its type count, which bounds the character types of
    // a file without 'colors'.
    LoadedLevel level = Build(LevelFileReader::Load(path, paletteTypeCount, LevelFileReader::Purpose::Play));
    level.path = path;
    return level;
}

LoadedLevel LevelLoader::Build(LevelFile file) {
    // Repeated here because a description made in code has not passed the reader's Play check.
    if (file.targets.empty()) throw std::invalid_argument("level '" + file.name + "' has no target groups");
    LoadedLevel level;
    level.characterDatas = CharacterDatasBuilder::Build(file.tuning);
    level.data = std::make_shared<Systems::LevelData>();
    // The builder gets the same characterDatas the level keeps, so both share one object.
    level.data->LevelTemplate = LevelTemplateBuilder(level.characterDatas).Build(file);
    level.data->timer = file.timer;
    level.data->targetTypes = file.targets;
    level.data->SetID(file.name);
    // Moved last, as the lines above still read from it.
    level.file = std::move(file);
    return level;
}

namespace {
// The longest file name most file systems take is 255 bytes, ".json" included.
constexpr std::size_t MAX_NAME_BYTES = 250;
}  // namespace

std::vector<std::filesystem::path> LevelLoader::ReadList(const std::filesystem::path& listPath) {
    std::string text;
    try {
        text = Platform::InputFile::Read(listPath, Platform::InputFile::MAX_BYTES,
                                         Platform::InputFile::Accept::RegularFile);
    } catch (const Platform::InputFile::Error& e) {
        throw ListError(e.what());
    }
    std::istringstream in(text);
    std::vector<std::filesystem::path> files;
    std::set<std::string> names;
    std::string line;
    int lastNameLine = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        // For "  level01 " first is 2 and the last kept index 8, so the length is 8 + 1 - 2 = 7.
        const std::string name = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        const std::string where = listPath.string() + ":" + std::to_string(number) + ": ";
        // The explicit length 5 keeps the NUL in the set; a plain literal would end before it.
        if (name.find_first_of(std::string(" \t/\\\0", 5)) != std::string::npos || name == "." || name == "..")
            throw ListError(where + "'" + Platform::TextExcerpt(name) +
                            "' is not a level name; write one name per line, like level01");
        // 250 bytes plus the 5 of ".json" make exactly 255.
        if (name.size() > MAX_NAME_BYTES)
            throw ListError(where + "'" + Platform::TextExcerpt(name) + "' is too long for a level name (at most " +
                            std::to_string(MAX_NAME_BYTES) + " bytes)");
        const std::filesystem::path file = listPath.parent_path() / (name + ".json");
        // With an error code, a status that cannot be read gives false here instead of an
        // exception.
        std::error_code unreadable;
        if (!std::filesystem::is_regular_file(file, unreadable))
            throw ListError(where + "no level file " + file.filename().string() + " beside the list");
        if (!names.insert(name).second) throw ListError(where + "'" + name + "' is listed twice");
        files.push_back(file);
        // Counts blank and comment lines too, so the message below points at the real line.
        lastNameLine = number;
    }
    if (files.empty()) throw ListError(listPath.string() + ": names no level");
    // After the last level play goes on at the loop index, which must name a level.
    if (files.size() < MIN_LIST_LEVELS)
        throw ListError(listPath.string() + ":" + std::to_string(lastNameLine) + ": the list names " +
                        std::to_string(files.size()) + (files.size() == 1 ? " level" : " levels") +
                        "; it must name at least " + std::to_string(MIN_LIST_LEVELS) +
                        ", since play goes on at index " + std::to_string(Systems::LevelSystem::LOOP_LEVEL_INDEX) +
                        " after the last one");
    return files;
}

std::vector<LoadedLevel> LevelLoader::LoadList(const std::filesystem::path& listPath) {
    std::vector<LoadedLevel> levels;
    // The whole list is checked before the first level is loaded.
    for (const std::filesystem::path& file : ReadList(listPath)) {
        try {
            levels.push_back(Load(file));
        } catch (const std::invalid_argument& e) {  // the template builder's refusal, named after the file here
            throw ListError(file.string() + ": " + e.what());
        }
    }
    return levels;
}

}  // namespace OrcaWorks::TrailKnot::Content
