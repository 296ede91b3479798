/*
 * Runs the level loader on real files: first the .json levels that ship in the source tree, then
 * levels and play lists written to the fixture's temporary directory. A level goes from its JSON
 * file to a LoadedLevel, whose template is instantiated and compared with the parsed file kept in
 * the same object. The list tests write the level files before the list is read, because reading
 * looks for them beside it. Refusals are compared word for word, so rewording an error message
 * breaks these tests.
 */
#include "content/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelFileReader.h"
#include "platform/objects/GameObject.h"
#include "slots/SlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

// The levels are read from the source tree at run time, so an edit to a shipped level can change
// what these tests see.
const std::filesystem::path SHIPPED = std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels";

class LevelLoaderTest : public OrcaWorks::Testing::FrameworkTest {};

TEST_F(LevelLoaderTest, EveryShippedLevelLoadsAndBuildsItsBoardAndGroups) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SHIPPED)) {
        if (entry.path().extension() != ".json") continue;
        ++levels;
        const std::string name = entry.path().filename().string();
        LoadedLevel loaded;
        ASSERT_NO_THROW(loaded = LevelLoader::Load(entry.path())) << name;
        EXPECT_EQ(loaded.data->ID(), entry.path().stem().string());
        EXPECT_EQ(loaded.data->timer, loaded.file.timer) << name;
        EXPECT_EQ(loaded.data->targetTypes, loaded.file.targets) << name;

        Platform::GameObject* copy = Platform::Instantiate(loaded.data->LevelTemplate);
        ASSERT_NE(copy, nullptr) << name;
        const auto* board = copy->GetComponentInChildren<Grids::GridManager>();
        ASSERT_NE(board, nullptr) << name;
        EXPECT_EQ(board->GetGridElements().Count(), loaded.file.cells.size()) << name;
        ASSERT_NE(board->GetSlotsHandler(), nullptr) << name;
        EXPECT_EQ(board->GetSlotsHandler()->GetTargetSlotsHandlersList().size(), loaded.file.targets.size()) << name;
        // The copy goes before the next file is loaded, so boards do not pile up in the scene.
        copy->DestroyImmediate();
    }
    // With no .json file in the directory the loop would pass without checking a level; the count
    // rules that out.
    EXPECT_GT(levels, 0);
    // A single warning or error logged while the levels load or start up fails the test, even
    // where the boards came out right.
    for (const Platform::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, Platform::LogLevel::Information) << entry.message;
}

TEST_F(LevelLoaderTest, TheLevelsCharactersShareTheDataMadeFromItsTuning) {
    const LoadedLevel loaded = LevelLoader::Load(SHIPPED / "snake.json");
    // This one asserts because the materials are indexed below.
    ASSERT_EQ(loaded.characterDatas->TypeCount(), 4);
    EXPECT_EQ(loaded.characterDatas->RunSpeed, 8.0f);
    EXPECT_EQ(loaded.characterDatas->RunEase, Platform::Ease::OutQuad);
    // A colour channel is its byte over 255: 0x1e is 30, which gives about 0.118.
    EXPECT_EQ(loaded.characterDatas->materials[1]->color,
              (Platform::Color{0x1e / 255.0f, 0x88 / 255.0f, 0xe5 / 255.0f}));
    EXPECT_EQ(loaded.characterDatas->outlineMaterials.size(), 4u);
    EXPECT_EQ(loaded.characterDatas->targetSlotMaterials.size(), 4u);

    const auto* board = Platform::Instantiate(loaded.data->LevelTemplate)->GetComponentInChildren<Grids::GridManager>();
    const Grids::GridElement* cell = board->GetGridElements().Get(0, 2);
    // Addresses are compared, so an equal copy of the data would not pass.
    EXPECT_EQ(&cell->GetCharacter()->GetCharacterDatas(), loaded.characterDatas.get());
    EXPECT_EQ(cell->GetCharacterDatas(), loaded.characterDatas);
}

TEST_F(LevelLoaderTest, ALevelWithoutTargetsIsNotPlayed) {
    const std::filesystem::path boardOnly = TempDir() / "board.json";
    {
        // The inner scope closes the stream, so the text is on disk before the level is loaded.
        std::ofstream out(boardOnly);
        out << R"({"gridScaleSize": [1, 1], "board": ["0 0 0"]})";
    }
    try {
        LevelLoader::Load(boardOnly);
        ADD_FAILURE() << "loaded";
    } catch (const LevelFileReader::Error& error) {
        EXPECT_EQ(error.what(),
                  boardOnly.string() + ":1:1: missing field 'targets'; a level that is played needs its target groups");
    }
    // Reading alone accepts a file without targets, so Build has to check for them itself and
    // cannot count on Load having done it.
    EXPECT_THROW(LevelLoader::Build(LevelFileReader::Load(boardOnly, 5)), std::invalid_argument);
}

class LevelListTest : public LevelLoaderTest {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns; an earlier file of that name is replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(TempDir() / name) << text; }
    void WriteLevel(const std::string& name) {
        // The targets are needed even in a level this small, since loading refuses a level without
        // them.
        Write(name + ".json",
              R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 1}, "board": ["0"]})");
    }
    // Returns the text of the refusal, or "accepted" if there is none. An exception of another
    // type is not caught and fails the test.
    std::string ListError(const std::string& list) {
        Write("list.txt", list);
        try {
            LevelLoader::ReadList(TempDir() / "list.txt");
        } catch (const LevelLoader::ListError& error) {
            return error.what();
        }
        return "accepted";
    }
    // `list` followed by `count` more names, "more1" to "more<count>", each with its file.
    std::string Padded(const std::string& list, int count) {
        // The list must end in a newline, or "more1" would run on from its last name.
        std::string text = list;
        for (int i = 1; i <= count; ++i) {
            WriteLevel("more" + std::to_string(i));
            text += "more" + std::to_string(i) + "\n";
        }
        return text;
    }
};

TEST_F(LevelListTest, PlayOrderIsTheListsNotTheFileNames) {
    for (const char* name : {"a", "b", "level01"}) WriteLevel(name);
    // Comments, blank lines and indentation do not count as names: this list has three, and the
    // eight added ones bring it to the 11 it needs.
    Write("list.txt", Padded("# first the tutorial\nlevel01\n\n  b  # then b\na\n", 8));
    const std::vector<LoadedLevel> levels = LevelLoader::LoadList(TempDir() / "list.txt");
    ASSERT_EQ(levels.size(), 11u);
    EXPECT_EQ(levels[0].data->ID(), "level01");
    EXPECT_EQ(levels[1].data->ID(), "b");
    EXPECT_EQ(levels[2].data->ID(), "a");
    EXPECT_EQ(levels[2].path, TempDir() / "a.json");
    EXPECT_EQ(levels[3].data->ID(), "more1");
}

TEST_F(LevelListTest, AListThatCannotBeFollowedIsRefusedWithItsLine) {
    WriteLevel("a");
    const std::string list = (TempDir() / "list.txt").string();
    // This list is also too short, but a fault in a line is reported before the length is.
    EXPECT_EQ(ListError("a\nmissing\n"), list + ":2: no level file missing.json beside the list");
    EXPECT_EQ(ListError("a\n# again\na\n"), list + ":3: 'a' is listed twice");
    EXPECT_EQ(ListError("../a\n"), list + ":1: '../a' is not a level name; write one name per line, like level01");
    EXPECT_EQ(ListError("# nothing\n\n"), list + ": names no level");
    // After the last level play goes on at index 10: a list must reach it.
    EXPECT_EQ(ListError("a\n# only one\n"),
              list +
                  ":1: the list names 1 level; it must name at least 11, since play goes on at index 10 after the "
                  "last one");
    EXPECT_EQ(ListError(Padded("a\n", 9) + "\n"),
              list +
                  ":10: the list names 10 levels; it must name at least 11, since play goes on at index 10 after "
                  "the last one");
    // Eleven names take the indexes 0 to 10, just enough.
    EXPECT_EQ(ListError(Padded("a\n", 10)), "accepted");
    // A name no file system takes is a mistake of the list, quoted short however long the line.
    EXPECT_EQ(ListError("a\n" + std::string(400000, 'x') + "\n"),
              list + ":2: '" + std::string(60, 'x') +
                  "... (400000 bytes)' is too long for a level name (at most 250 "
                  "bytes)");
    // A name of exactly 250 bytes passes the length check and is refused only because its file
    // does not exist.
    EXPECT_EQ(ListError(std::string(250, 'y') + "\n"),
              list + ":1: no level file " + std::string(250, 'y') + ".json beside the list");
    EXPECT_THROW(LevelLoader::ReadList(TempDir() / "absent.txt"), LevelLoader::ListError);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
