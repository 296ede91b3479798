/*
 * Collects the levels of a folder in play order. A level list, if there is one, is handed to the
 * loader and settles everything; otherwise the folder's own JSON files are gathered, counted,
 * sorted and loaded one after another. Sorting looks at file names alone, so the order is fixed
 * before a level is opened.
 */
#include "content/LevelCatalogue.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "content/LevelInput.h"
#include "flow/LevelSystem.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

constexpr std::string_view MAIN_LEVEL_PREFIX = "level";

// The number of a main level's file ("level07.json" is 7), or nothing for any other file.
std::optional<int> MainLevelNumber(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    if (!stem.starts_with(MAIN_LEVEL_PREFIX)) return std::nullopt;
    const char* first = stem.data() + MAIN_LEVEL_PREFIX.size();
    const char* last = stem.data() + stem.size();
    if (first == last || *first < '0' || *first > '9') return std::nullopt;  // no sign, no space
    int number = 0;
    // "07" is read as 7. In "level7b" the conversion stops at the 'b', short of the end, so the
    // file counts as no main level; so does one whose number does not fit an int.
    const auto [stop, error] = std::from_chars(first, last, number);
    if (error != std::errc() || stop != last) return std::nullopt;
    return number;
}

}  // namespace

std::vector<LoadedLevel> LevelCatalogue::Load(const std::filesystem::path& levelsDir) {
    // A level list decides the order; a folder without one is played in the order of its file names.
    if (const auto list = levelsDir / LevelLoader::LIST_FILE; std::filesystem::exists(list))
        return LevelLoader::LoadList(list);
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the loop has nothing to visit and this holds the reason. It
    // is checked before the empty list, which would otherwise hide that reason. Subfolders are not
    // searched.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(levelsDir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    using ListError = LevelLoader::ListError;
    if (error) throw ListError(levelsDir.string() + ": " + error.message());
    if (files.empty()) throw ListError(levelsDir.string() + ": no level files (*.json)");
    if (files.size() < LevelLoader::MIN_LIST_LEVELS)
        throw ListError(levelsDir.string() + ": " + std::to_string(files.size()) + " level files (*.json) and no " +
                        LevelLoader::LIST_FILE + "; play needs at least " +
                        std::to_string(LevelLoader::MIN_LIST_LEVELS) + ", since it goes on at index " +
                        std::to_string(Systems::LevelSystem::LOOP_LEVEL_INDEX) + " after the last one");
    SortIntoPlayOrder(files);
    std::vector<LoadedLevel> levels;
    levels.reserve(files.size());
    for (const auto& file : files) levels.push_back(LoadLevelInput(file));
    return levels;
}

void LevelCatalogue::SortIntoPlayOrder(std::vector<std::filesystem::path>& levelFiles) {
    std::stable_sort(levelFiles.begin(), levelFiles.end(),
                     [](const std::filesystem::path& a, const std::filesystem::path& b) {
                         const auto numberA = MainLevelNumber(a);
                         const auto numberB = MainLevelNumber(b);
                         // When just one of the two has a number, that one goes first.
                         if (numberA.has_value() != numberB.has_value()) return numberA.has_value();
                         // Compared as numbers, level2 comes before level10. Two spellings of one
                         // number, level07 and level7, fall through to the file name, which puts
                         // level07 first.
                         if (numberA && *numberA != *numberB) return *numberA < *numberB;
                         return a.filename() < b.filename();
                     });
}

}  // namespace OrcaWorks::TrailKnot::Content
