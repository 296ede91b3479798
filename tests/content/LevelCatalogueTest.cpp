/*
 * Checks the play order of levels, first on bare paths and then on a real folder.
 * SortIntoPlayOrder works on names alone, so its test needs no files; Load lists a folder, reads
 * the level files in it and must return them in that same order. The folder is built afresh in the
 * test's temporary directory from copies of a shipped level.
 */
#include "content/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels";

// Only "level" followed by nothing but digits counts as a main level, so level2b and levels are
// sorted among the others. Those go by file name, not by whole path: other/ice.json comes between
// barrel and level2b although its folder sorts last.
TEST(LevelCatalogueTest, MainLevelsComeFirstByNumberThenTheOthersByName) {
    std::vector<std::filesystem::path> files = {
        "levels/snake.json",   "levels/level10.json", "other/ice.json",      "levels/level02.json",
        "levels/level2b.json", "levels/levels.json",  "levels/level01.json", "levels/barrel.json",
    };
    LevelCatalogue::SortIntoPlayOrder(files);
    const std::vector<std::filesystem::path> expected = {
        "levels/level01.json", "levels/level02.json", "levels/level10.json", "levels/barrel.json",
        "other/ice.json",      "levels/level2b.json", "levels/levels.json",  "levels/snake.json",
    };
    EXPECT_EQ(files, expected);
}

class LevelCatalogueFolderTest : public OrcaWorks::Testing::FrameworkTest {};

// Without a list the folder's files are the catalogue: every one of them, loaded, in play order.
TEST_F(LevelCatalogueFolderTest, AFolderWithoutAListIsPlayedInTheOrderOfItsFileNames) {
    const std::filesystem::path folder = TempDir() / "levels";
    std::filesystem::create_directories(folder);
    const std::vector<std::string> names = {"warmup", "level3", "level12", "drone", "level1", "ice",
                                            "level2", "bomb",   "pipe",    "timer", "barrel"};
    // The copies have identical content, so the order can come from nothing but the file names.
    // They are created out of order, and level12 must follow level3, which comparing the names as
    // text would reverse.
    for (const std::string& name : names)
        std::filesystem::copy_file(SHIPPED / "warmup.json", folder / (name + ".json"));
    std::filesystem::create_directories(folder / "notes.json");  // a folder, not a level file

    const std::vector<LoadedLevel> levels = LevelCatalogue::Load(folder);

    std::vector<std::string> order;
    for (const LoadedLevel& level : levels) {
        EXPECT_NE(level.data, nullptr);
        order.push_back(level.path.stem().string());
    }
    const std::vector<std::string> expected = {"level1", "level2", "level3", "level12", "barrel", "bomb",
                                               "drone",  "ice",    "pipe",   "timer",   "warmup"};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
