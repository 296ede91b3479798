#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/CharacterDatas.h"
#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

using Platform::Vector2Int;

constexpr int TYPE_COUNT = 5;

LevelFile Parse(const std::string& text) { return LevelFileReader::Parse(text, "levels/x.json", TYPE_COUNT); }

TEST(LevelFileReaderTest, BoardRowsArePlacedTopRowFirst) {
    const LevelFile level = LevelFileReader::Parse(R"({
  "gridScaleSize": [2, 1.5],
  "pathOffset": [0.5, 1, -2],
  "board": [
    "0  .  4",
    "  # 12 .  "
  ]
})",
                                                   "levels/level07.json", 13);
    EXPECT_EQ(level.name, "level07");
    EXPECT_EQ(level.gridSize, (Vector2Int{3, 2}));
    EXPECT_EQ(level.gridScaleSize, (Platform::Vector2{2.0f, 1.5f}));
    EXPECT_EQ(level.pathOffset, (Platform::Vector3{0.5f, 1.0f, -2.0f}));
    ASSERT_EQ(level.cells.size(), 6u);

    struct Expected {
        Vector2Int cell;
        bool walkable;
        std::optional<int> type;
    };
    const std::vector<Expected> cells = {
        {{0, 1}, true, 0}, {{1, 1}, true, std::nullopt}, {{2, 1}, true, 4},
        {{0, 0}, false, std::nullopt}, {{1, 0}, true, 12}, {{2, 0}, true, std::nullopt},
    };
    for (const Expected& e : cells) {
        EXPECT_EQ(level.At(e.cell).walkable, e.walkable) << e.cell.x << "," << e.cell.y;
        EXPECT_EQ(level.At(e.cell).characterType, e.type) << e.cell.x << "," << e.cell.y;
    }
}

TEST(LevelFileReaderTest, PathOffsetMayBeLeftOut) {
    const LevelFile level = Parse(R"({"board": ["."], "gridScaleSize": [1, 1]})");
    EXPECT_EQ(level.pathOffset, Platform::Vector3::Zero());
    EXPECT_EQ(level.gridSize, (Vector2Int{1, 1}));
}

struct ErrorCase {
    const char* text;
    const char* message;  // what follows "levels/x.json:"
};

TEST(LevelFileReaderTest, MistakesAreRefusedWithTheirPlaceInTheFile) {
    const std::vector<ErrorCase> cases = {
        // The JSON itself.
        {"", "1:1: invalid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
             "literal"},
        {"{\n  \"board\": [\".\",]\n}", "2:17: invalid JSON: syntax error while parsing value - unexpected ']'; "
                                        "expected '[', '{', or a literal"},
        {"[\".\"]", "1:1: a level file is one JSON object"},
        // Fields.
        {"{\n  \"gridScaleSize\": [1, 1]\n}", "1:1: missing field 'board'"},
        {"{\"board\": [\".\"]}", "1:1: missing field 'gridScaleSize'"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1],\n \"gridscale\": 2}", "2:2: unknown field 'gridscale'"},
        {"{\"board\": [\".\"], \"board\": [\".\"], \"gridScaleSize\": [1, 1]}", "1:18: field 'board' appears twice"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1]}",
         "1:35: 'gridScaleSize' must be two numbers above 0, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, \"1\"]}",
         "1:35: 'gridScaleSize' must be two numbers above 0, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 0]}",
         "1:35: 'gridScaleSize' must be two numbers above 0, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1e39]}",
         "1:35: 'gridScaleSize' must be two numbers above 0, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1], \"pathOffset\": {\"x\": 0}}",
         "1:57: 'pathOffset' must be three numbers, like [0, 0, 0]"},
        {"{\"board\": \". .\", \"gridScaleSize\": [1, 1]}",
         "1:11: 'board' must be an array of text rows, top row first"},
        {"{\"board\": [], \"gridScaleSize\": [1, 1]}", "1:11: 'board' has no rows"},
        // Rows.
        {"{\"gridScaleSize\": [1, 1], \"board\": [\". .\", 3]}", "1:44: board row 2 must be a text"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\"  \"]}", "1:37: board row 1 has no cells"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\n  \". . .\",\n  \". . . 0 1\"\n]}",
         "3:10: board row 2 has 5 cells, row 1 has 3"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\n  \". . .\",\n  \". .\"\n]}",
         "3:7: board row 2 has 2 cells, row 1 has 3"},
        // Cells.
        {"{\"gridScaleSize\": [1, 1], \"board\": [\n  \"0 1 2\",\n  \"1 x .\"\n]}",
         "3:6: unknown token 'x' at board row 2, cell 2; expected '.', '#' or a character type 0-4"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\n  \"0 2i 2\"\n]}",
         "2:6: unknown token '2i' at board row 1, cell 2; expected '.', '#' or a character type 0-4"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\n  \"0 . 5\"\n]}",
         "2:8: character type 5 at board row 1, cell 3 is out of range; expected a character type 0-4"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\"99999999999\"]}",
         "1:38: character type 99999999999 at board row 1, cell 1 is out of range; expected a character type 0-4"},
        // A row with escapes is pointed at as a whole; columns count characters, not bytes.
        {"{\"gridScaleSize\": [1, 1], \"board\": [\"\\u0030 x\"]}",
         "1:37: unknown token 'x' at board row 1, cell 2; expected '.', '#' or a character type 0-4"},
        {"{\"gridScaleSize\": [1, 1], \"\xC3\xA9\": 1, \"board\": [\".\"]}", "1:27: unknown field '\xC3\xA9'"},
        {"{\"gridScaleSize\": [1, 1], \"board\": [\"\xC3\xA9 x\"]}",
         "1:38: unknown token '\xC3\xA9' at board row 1, cell 1; expected '.', '#' or a character type 0-4"},
    };
    for (const ErrorCase& c : cases) {
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LevelFileReader::Error& error) {
            EXPECT_EQ(error.what(), std::string("levels/x.json:") + c.message) << c.text;
        }
    }
}

TEST(LevelFileReaderTest, NoCharacterTypesMeansNoCharacterIsAccepted) {
    try {
        LevelFileReader::Parse(R"({"gridScaleSize": [1, 1], "board": ["0"]})", "x.json", 0);
        ADD_FAILURE() << "accepted";
    } catch (const LevelFileReader::Error& error) {
        EXPECT_STREQ(error.what(), "x.json:1:38: character type 0 at board row 1, cell 1 is out of range; expected "
                                   "no character type (there are none)");
    }
}

TEST(LevelFileReaderTest, UnreadableFileIsRefusedByName) {
    const std::string missing = std::string(TRAILKNOT_TEST_DIR) + "/missing.json";
    for (const std::string& path : {missing, std::string(TRAILKNOT_TEST_DIR)}) {
        try {
            LevelFileReader::Load(path, TYPE_COUNT);
            ADD_FAILURE() << "accepted " << path;
        } catch (const LevelFileReader::Error& error) {
            EXPECT_EQ(error.what(), path + ": cannot read the file");
        }
    }
}

TEST(LevelFileReaderTest, ShippedLevelsAreValid) {
    const int types = Characters::CharacterDatas::CreateDefault()->TypeCount();
    int levels = 0;
    const std::filesystem::path shipped = std::string(TRAILKNOT_SOURCE_DIR) + "/content/levels";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_NO_THROW(LevelFileReader::Load(entry.path(), types)) << entry.path();
        ++levels;
    }
    EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
