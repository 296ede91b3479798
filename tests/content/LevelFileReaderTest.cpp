/*
 * Feeds level texts to LevelFileReader and checks both the values it returns and the exact wording
 * and place of its refusals. Accepted levels go through Parse and are compared field by field.
 * Refused ones are collected as ErrorCase lists, which ExpectRefused runs one after another; the
 * helpers At, Columns, PipeBoard and Board build those texts so that a case shows little more than
 * its mistake. The tests keep no shared state, and only the unreadable-file test goes through the
 * file system.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

using LevelElements::LevelElementType;
using LevelElements::PipeFacing;
using Platform::Vector2Int;

// Makes 0 to 4 the valid character types, which is the "0-4" in the expected messages; changing it
// means changing those texts. Colours given in a level's tuning override it.
constexpr int TYPE_COUNT = 5;

// The path is never opened. It gives the prefix that ExpectRefused puts before the expected
// messages.
LevelFile Parse(const std::string& text) { return LevelFileReader::Parse(text, "levels/x.json", TYPE_COUNT); }

// The first text row is the top of the board and so gets the highest y: with two rows, "0 . 4i" is
// y = 1 and "# 12B7 3b" is y = 0. Cells are separated by runs of spaces, and spaces at either end
// of a row add no cells. The type count is 13 here because the token 12B7 uses type 12.
TEST(LevelFileReaderTest, BoardRowsArePlacedTopRowFirst) {
    const LevelFile level = LevelFileReader::Parse(R"({
  "gridScaleSize": [2, 1.5],
  "pathOffset": [0.5, 1, -2],
  "board": [
    "0  .  4i",
    "  # 12B7 3b  "
  ]
})",
                                                   "levels/level07.json", 13);
    // The level's name is the file name from the path, without folder and extension.
    EXPECT_EQ(level.name, "level07");
    EXPECT_EQ(level.gridSize, (Vector2Int{3, 2}));
    EXPECT_EQ(level.gridScaleSize, (Platform::Vector2{2.0f, 1.5f}));
    EXPECT_EQ(level.pathOffset, (Platform::Vector3{0.5f, 1.0f, -2.0f}));
    ASSERT_EQ(level.cells.size(), 6u);

    // An empty type means that no character stands there, which holds for the walkable '.' as well
    // as for the hole '#'. For 12B7 the expected entry is type 12, a bomb, with 7 moves left.
    struct Expected {
        Vector2Int cell;
        bool walkable;
        std::optional<int> type;
        LevelElementType element;
        int bombTurnCount;
    };
    const std::vector<Expected> cells = {
        {{0, 1}, true, 0, LevelElementType::None, 0},  {{1, 1}, true, std::nullopt, LevelElementType::None, 0},
        {{2, 1}, true, 4, LevelElementType::Ice, 0},   {{0, 0}, false, std::nullopt, LevelElementType::None, 0},
        {{1, 0}, true, 12, LevelElementType::Bomb, 7}, {{2, 0}, true, 3, LevelElementType::Barrel, 0},
    };
    for (const Expected& e : cells) {
        const LevelFile::Cell& cell = level.At(e.cell);
        const std::string name = std::to_string(e.cell.x) + "," + std::to_string(e.cell.y);
        EXPECT_EQ(cell.walkable, e.walkable) << name;
        EXPECT_EQ(cell.characterType, e.type) << name;
        EXPECT_EQ(cell.element, e.element) << name;
        EXPECT_EQ(cell.bombTurnCount, e.bombTurnCount) << name;
    }
}

// Only board and gridScaleSize are given, the two fields that may not be left out. Targets stay
// empty without complaint because Parse is called here without the purpose of playing.
TEST(LevelFileReaderTest, FieldsLeftOutTakeTheirDefaults) {
    const LevelFile level = Parse(R"({"board": ["."], "gridScaleSize": [1, 1]})");
    EXPECT_EQ(level.pathOffset, Platform::Vector3::Zero());
    EXPECT_EQ(level.gridSize, (Vector2Int{1, 1}));
    EXPECT_EQ(level.timer, 120.0f);
    EXPECT_TRUE(level.targets.empty());
    EXPECT_EQ(level.characterKind, LevelFile::CharacterKind::Base);
    EXPECT_TRUE(level.pipes.empty());
    EXPECT_FALSE(level.drone.has_value());
    EXPECT_EQ(level.slots.waiting, 5);
    EXPECT_EQ(level.slots.targetSlots, 3);
    // The rows follow the board: two cell rows beyond the top row, the groups two further.
    EXPECT_EQ(level.WaitingRowZ(), 2.0f);
    EXPECT_EQ(level.TargetRowZ(), 4.0f);
    EXPECT_EQ(level.tuning.runSpeed, 10.0f);
    EXPECT_EQ(level.tuning.runEase, Platform::Ease::Linear);
    EXPECT_TRUE(level.tuning.colors.empty());
}

// The numbers have to agree with each other for the text to be accepted. The board holds two 0s
// and two 1s and the queue adds two of each, making four of each type; the targets list each type
// twice with 2 slots per group, which takes 2 x 2 = 4. The row positions must also rise from the
// board's edge to the waiting row to the target row.
TEST(LevelFileReaderTest, EveryFieldIsRead) {
    // Two colours make two types; the pipe stands on the '.' at [1, 1] and releases onto the 1 above it.
    const LevelFile level = Parse(R"({
  "gridScaleSize": [1, 2],
  "timer": 45.5,
  "characterKind": "snake",
  "targets": [1, 0, 0, 1],
  "pipes": [{"cell": [1, 1], "facing": "up", "queue": [1, 1, 0, 0]}],
  "slots": {"waiting": 2, "targetSlots": 2, "waitingRowZ": 4, "targetRowZ": 6.5, "slotSpacing": 1.25,
            "entranceLength": 0.5, "groupSpacing": 4},
  "drone": {"parkPoint": [3, 0.5, -1]},
  "tuning": {"runSpeed": 7.5, "runEase": "OutQuad", "colors": ["#ff4000", "#00FF80"]},
  "board": [
    "0 1 .",
    "0 . 1",
    "# . #"
  ]
})");
    EXPECT_EQ(level.timer, 45.5f);
    EXPECT_EQ(level.characterKind, LevelFile::CharacterKind::Snake);
    EXPECT_EQ(level.targets, (std::vector<int>{1, 0, 0, 1}));
    ASSERT_EQ(level.pipes.size(), 1u);
    EXPECT_EQ(level.pipes[0].cell, (Vector2Int{1, 1}));
    EXPECT_EQ(level.pipes[0].facing, PipeFacing::Up);
    // Up adds one to y, since y is counted from the bottom: [1, 1] releases onto [1, 2], the 1 in
    // the top row.
    EXPECT_EQ(level.pipes[0].SpawnCell(), (Vector2Int{1, 2}));
    EXPECT_EQ(level.pipes[0].queue, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_FALSE(level.At({1, 1}).walkable) << "a pipe's cell is closed until the pipe has emptied";
    EXPECT_EQ(level.slots.waiting, 2);
    EXPECT_EQ(level.slots.targetSlots, 2);
    EXPECT_EQ(level.WaitingRowZ(), 4.0f);
    EXPECT_EQ(level.TargetRowZ(), 6.5f);
    EXPECT_EQ(level.slots.slotSpacing, 1.25f);
    EXPECT_EQ(level.slots.entranceLength, 0.5f);
    EXPECT_EQ(level.GroupSpacing(), 4.0f);
    ASSERT_TRUE(level.drone.has_value());
    EXPECT_EQ(level.drone->parkPoint, (Platform::Vector3{3.0f, 0.5f, -1.0f}));
    EXPECT_EQ(level.tuning.runSpeed, 7.5f);
    EXPECT_EQ(level.tuning.runEase, Platform::Ease::OutQuad);
    // The two hex digits of a channel are divided by 255, so 40 becomes 64/255 and 80 becomes
    // 128/255. One colour is written in small and the other in capital letters to show that both
    // are read.
    EXPECT_EQ(level.tuning.colors,
              (std::vector<Platform::Color>{{1.0f, 64.0f / 255.0f, 0.0f}, {0.0f, 1.0f, 128.0f / 255.0f}}));
}

// The '.' in the middle has a character on each of its four sides, because a pipe must face one.
// That lets the same board serve the four directions.
TEST(LevelFileReaderTest, PipeFacingsPointAtTheirNeighbour) {
    const std::vector<std::pair<const char*, Vector2Int>> facings = {
        {"up", {1, 2}}, {"down", {1, 0}}, {"left", {0, 1}}, {"right", {2, 1}}};
    for (const auto& [facing, spawn] : facings) {
        const LevelFile level = Parse(std::string(R"({"gridScaleSize": [1, 1], "board": ["0 1 2", "3 . 4", "0 1 2"],
            "pipes": [{"cell": [1, 1], "queue": [0], "facing": ")") +
                                      facing + "\"}]}");
        EXPECT_EQ(level.pipes.at(0).SpawnCell(), spawn) << facing;
    }
}

// One text with a mistake, and the complaint it must bring.
struct ErrorCase {
    std::string text;
    std::string message;  // what follows "levels/x.json:"
};

// Compares the whole message, unlike the "starts with" checks used for the other readers, so a
// changed word or column in the reader shows up here. An accepted text is recorded as a failure
// without stopping, so the remaining cases still run. An exception of another type is not caught
// and ends the test.
void ExpectRefused(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& c : cases) {
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LevelFileReader::Error& error) {
            EXPECT_EQ(error.what(), "levels/x.json:" + c.message) << c.text;
        }
    }
}

TEST(LevelFileReaderTest, MistakesAreRefusedWithTheirPlaceInTheFile) {
    // Where a complaint points depends on the mistake. A repeated field is reported at its second
    // appearance. A row that is too long is reported at the first extra cell (3:10), one that is
    // too short at its closing quote (3:7), and a row without cells at its opening quote (1:37).
    // Numbers too large for their type, 1e39 and 99999999999, must give the ordinary range
    // message, the latter with its digits as written. A token after an escape cannot be located by
    // counting characters in the file, so the row's opening quote is used.
    ExpectRefused({
        // The JSON itself.
        {"",
         "1:1: invalid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
        {"{\n  \"board\": [\".\",]\n}",
         "2:17: invalid JSON: syntax error while parsing value - unexpected ']'; "
         "expected '[', '{', or a literal"},
        {"[\".\"]", "1:1: a level file is one JSON object"},
        // Fields.
        {"{\n  \"gridScaleSize\": [1, 1]\n}", "1:1: missing field 'board'"},
        {"{\"board\": [\".\"]}", "1:1: missing field 'gridScaleSize'"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1],\n \"gridscale\": 2}", "2:2: unknown field 'gridscale'"},
        {"{\"board\": [\".\"], \"board\": [\".\"], \"gridScaleSize\": [1, 1]}", "1:18: field 'board' appears twice"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1]}",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, \"1\"]}",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 0]}",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1e39]}",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {"{\"board\": [\".\"], \"gridScaleSize\": [1, 1], \"pathOffset\": {\"x\": 0}}",
         "1:57: 'pathOffset' must be three numbers from -1000 to 1000, like [0, 0, 0]"},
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
    });
}

// `marked` with the spot a complaint must point at marked by a backtick; the case expects "LINE:COLUMN: message".
ErrorCase At(const std::string& marked, const std::string& message) {
    // The text must contain a backtick. Without one, find returns npos and the erase below throws
    // std::out_of_range. Only the first backtick is removed.
    const std::size_t spot = marked.find('`');
    std::string text = marked;
    text.erase(spot, 1);
    // What stands before the mark is the same in the marked and the cleaned text, so line and
    // column can be counted in either.
    const std::string before = marked.substr(0, spot);
    // The column counts from the last line break before the mark, or from the start of the text
    // when the mark is on the first line.
    const std::size_t lineStart = before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n') + 1;
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    // Both numbers start at 1. For Columns("\"timer\": `0") the second line has two spaces and
    // nine characters of "timer": with its blank before the mark, so the result is 2:12. The
    // column is counted in bytes, so the part of the line before the mark must be plain ASCII.
    return {text, std::to_string(line) + ":" + std::to_string(spot - lineStart + 1) + ": " + message};
}

// Three characters of each of the types 0, 1 and 2, with `fields` added.
std::string Columns(const std::string& fields) {
    return "{\"gridScaleSize\": [1, 1], \"board\": [\"0 1 2\", \"0 1 2\", \"0 1 2\"],\n  " + fields + "}";
}

// Room for pipes: the '.' at [1, 1] has the 0 below it and nothing above it, [0, 0] lies at the board's left edge.
//   0 . 1
//   2 . #
//   . 0 .
std::string PipeBoard(const std::string& pipes) {
    // The closing brace comes after the argument, so a case may append further fields behind its
    // list of pipes, as the one with targets does. The board holds two 0s, one 1 and one 2; a
    // pipe's queue is added to these when targets are counted.
    return "{\"gridScaleSize\": [1, 1], \"board\": [\"0 . 1\", \"2 . #\", \". 0 .\"],\n  \"pipes\": " + pipes + "}";
}

TEST(LevelFileReaderTest, MistakesInLevelContentAreRefusedWithTheirPlace) {
    // Left open inside the list of rows: a case writes its row, then closes the list and the
    // object itself.
    const std::string board = "{\"gridScaleSize\": [1, 1], \"board\": [";
    // The refusal of an unknown ease lists the accepted names, and messages are compared in full.
    // Adding, renaming or reordering eases in the reader therefore means changing this text as
    // well.
    const std::string eases =
        "Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, "
        "InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, "
        "OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, "
        "OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce";
    // Board places are given in two ways: cell [x, y] from 0 at the bottom left, and row and cell
    // from 1 at the top left. On a board 3 high, [1, 2] is row 3 - 2 = 1, cell 1 + 1 = 2. Row
    // positions must lie strictly beyond their limit, so exactly 1.5 and exactly 3 are refused. In
    // the first colour case the tuning stands after the board in the text, yet two colours already
    // limit the board to types 0 and 1, so the reader has to settle the colours before it checks
    // the cells.
    ExpectRefused({
        // Level elements on characters.
        At(board + "\"0 `2x\"]}",
           "unknown token '2x' at board row 1, cell 2; a character type may be followed by "
           "'i' (ice), 'b' (barrel) or 'B' and moves (bomb)"),
        At(board + "\"`2ib\"]}",
           "unknown token '2ib' at board row 1, cell 1; a character type may be followed by "
           "'i' (ice), 'b' (barrel) or 'B' and moves (bomb)"),
        At(board + "\"`i\"]}", "unknown token 'i' at board row 1, cell 1; expected '.', '#' or a character type 0-4"),
        At(board + "\"`7i\"]}",
           "character type 7 at board row 1, cell 1 is out of range; expected a character type 0-4"),
        At(board + "\". `1B\"]}", "bomb at board row 1, cell 2 has no move count; write it after the 'B', like '1B4'"),
        At(board + "\"`1B0\"]}", "bomb at board row 1, cell 1 must count 1 to 999 moves, not 0"),
        At(board + "\"`1B1000\"]}", "bomb at board row 1, cell 1 must count 1 to 999 moves, not 1000"),
        // Time limit and kind.
        At(Columns("\"timer\": `0"), "'timer' must be a number of seconds above 0 and at most 3600, like 120"),
        At(Columns("\"timer\": `\"60\""), "'timer' must be a number of seconds above 0 and at most 3600, like 120"),
        At(Columns("\"characterKind\": `\"Snake\""), "'characterKind' must be \"base\" or \"snake\""),
        // Targets.
        At(Columns("\"targets\": `[]"), "'targets' must be a list of one character type per target group, like [0, 1]"),
        At(Columns("\"targets\": `2"), "'targets' must be a list of one character type per target group, like [0, 1]"),
        At(Columns("\"targets\": [0, `1.5, 2]"), "target 2 must be a character type 0-4"),
        At(Columns("\"targets\": [0, 1, `7]"),
           "character type 7 of target 3 is out of range; expected a character type 0-4"),
        At(Columns("\"targets\": [`-1, 1, 2]"),
           "character type -1 of target 1 is out of range; expected a character type 0-4"),
        At(Columns("\"targets\": `[0, 1]"),
           "'targets' do not add up: the board and the pipes hold 3 characters of "
           "type 2, its target groups take 0 (0 groups of 3)"),
        At(Columns("\"targets\": `[0, 1, 2, 1]"),
           "'targets' do not add up: the board and the pipes hold 3 "
           "characters of type 1, its target groups take 6 (2 groups of 3)"),
        At(Columns("\"slots\": {\"targetSlots\": 2}, \"targets\": `[0, 1, 2]"),
           "'targets' do not add up: the board and the pipes hold 3 characters of type 0, its target groups take 2 "
           "(1 group of 2)"),
        // Pipes count in with what they release.
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": \"down\", \"queue\": [2]}], \"targets\": `[0, 1, 2]"),
           "'targets' do not add up: the board and the pipes hold 2 characters of type 0, its target groups take 3 "
           "(1 group of 3)"),
        // Pipes.
        At(PipeBoard("`{}"),
           "'pipes' must be a list of pipes, like [{\"cell\": [0, 0], \"facing\": \"up\", "
           "\"queue\": [1]}]"),
        At(PipeBoard("[`3]"), "pipe 1 must be an object with 'cell', 'facing' and 'queue'"),
        At(PipeBoard("[`{\"cell\": [1, 1], \"facing\": \"down\"}]"), "missing field 'queue' in pipe 1"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": \"down\", \"queue\": [0], `\"count\": 1}]"),
           "unknown field 'count' in pipe 1"),
        At(PipeBoard("[{\"cell\": `[1], \"facing\": \"down\", \"queue\": [0]}]"),
           "pipe 1 'cell' must be two whole numbers [x, y], like [0, 2]"),
        At(PipeBoard("[{\"cell\": `[1, 0.5], \"facing\": \"down\", \"queue\": [0]}]"),
           "pipe 1 'cell' must be two whole numbers [x, y], like [0, 2]"),
        At(PipeBoard("[{\"cell\": `[3, 0], \"facing\": \"down\", \"queue\": [0]}]"),
           "pipe 1 cell [3, 0] is off the board; x runs 0-2 from the left, y 0-2 from the bottom"),
        At(PipeBoard("[{\"cell\": `[0, 2], \"facing\": \"down\", \"queue\": [0]}]"),
           "pipe 1 cell [0, 2] (board row 1, cell 1) holds a character; a pipe stands on a '.' cell"),
        At(PipeBoard("[{\"cell\": `[2, 1], \"facing\": \"left\", \"queue\": [0]}]"),
           "pipe 1 cell [2, 1] (board row 2, cell 3) is a hole; a pipe stands on a '.' cell"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": \"down\", \"queue\": [0]},\n"
                     "   {\"cell\": `[1, 1], \"facing\": \"left\", \"queue\": [1]}]"),
           "pipe 2 cell [1, 1] already holds pipe 1"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": `\"north\", \"queue\": [0]}]"),
           "pipe 1 'facing' must be \"up\", \"down\", \"left\" or \"right\""),
        At(PipeBoard("[{\"cell\": [0, 0], \"facing\": `\"left\", \"queue\": [0]}]"),
           "pipe 1 at [0, 0] faces off the board; its mouth must point at a cell of the board"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": `\"up\", \"queue\": [0]}]"),
           "pipe 1 at [1, 1] faces [1, 2] (board row 1, cell 2), which holds no character; a pipe releases when the "
           "character in front of it leaves"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": \"down\", \"queue\": `[]}]"),
           "pipe 1 'queue' must be a list of at least one character type, like [2, 0]"),
        At(PipeBoard("[{\"cell\": [1, 1], \"facing\": \"down\", \"queue\": [0, `9]}]"),
           "character type 9 of pipe 1 queue entry 2 is out of range; expected a character type 0-4"),
        // Slots.
        At(Columns("\"slots\": `5"), "'slots' must be an object, like {\"waiting\": 5}"),
        At(Columns("\"slots\": {`\"wait\": 5}"), "unknown field 'wait' in 'slots'"),
        At(Columns("\"slots\": {\"waiting\": `0}"), "'waiting' in 'slots' must be a whole number from 1 to 20"),
        At(Columns("\"slots\": {\"waiting\": `2.5}"), "'waiting' in 'slots' must be a whole number from 1 to 20"),
        At(Columns("\"slots\": {\"waiting\": `21}"), "'waiting' in 'slots' must be a whole number from 1 to 20"),
        At(Columns("\"slots\": {\"targetSlots\": `0}"), "'targetSlots' in 'slots' must be a whole number from 1 to 10"),
        At(Columns("\"slots\": {\"slotSpacing\": `0}"),
           "'slotSpacing' in 'slots' must be a number above 0 and at most 1000, like 1"),
        At(Columns("\"slots\": {\"entranceLength\": `-1}"),
           "'entranceLength' in 'slots' must be a number above 0 and at most 1000, like 1"),
        At(Columns("\"slots\": {\"groupSpacing\": `\"5\"}"),
           "'groupSpacing' in 'slots' must be a number above 0 and at most 1000, like 1"),
        // The top row's centre is at z = 1, its edge at 1.5; the waiting row then defaults to z = 3.
        At(Columns("\"slots\": {\"waitingRowZ\": `1.5}"),
           "'waitingRowZ' in 'slots' must lie beyond the board's top edge at z = 1.5"),
        At(Columns("\"slots\": {\"targetRowZ\": `3}"),
           "'targetRowZ' in 'slots' must lie beyond the waiting row at z = 3"),
        At(Columns("\"slots\": {\"waitingRowZ\": 4, \"targetRowZ\": `3.5}"),
           "'targetRowZ' in 'slots' must lie beyond the waiting row at z = 4"),
        // Drone.
        At(Columns("\"drone\": `[0, 0, 6]"), "'drone' must be an object, like {\"parkPoint\": [0, 0, 6]}"),
        At(Columns("\"drone\": `{}"), "missing field 'parkPoint' in 'drone'"),
        At(Columns("\"drone\": {\"parkPoint\": `[0, 6]}"),
           "'parkPoint' in 'drone' must be three numbers from -1000 to 1000, like [0, 0, 6]"),
        // Tuning.
        At(Columns("\"tuning\": `10"), "'tuning' must be an object, like {\"runSpeed\": 10}"),
        At(Columns("\"tuning\": {`\"speed\": 10}"), "unknown field 'speed' in 'tuning'"),
        At(Columns("\"tuning\": {\"runSpeed\": `0}"),
           "'runSpeed' in 'tuning' must be a number above 0 and at most 1000, like 10"),
        At(Columns("\"tuning\": {\"runEase\": `3}"),
           "'runEase' in 'tuning' must be the name of an ease, like \"OutQuad\""),
        At(Columns("\"tuning\": {\"runEase\": `\"Quad\"}"), "unknown ease 'Quad' in 'tuning'; the eases are " + eases),
        At(Columns("\"tuning\": {\"colors\": `[]}"),
           "'colors' in 'tuning' must be a list of one colour per character "
           "type, like [\"#ff4040\", \"#4080ff\"]"),
        At(Columns("\"tuning\": {\"colors\": [\"#ff0000\", `\"red\"]}"),
           "colour 2 in 'colors' must be a text \"#rrggbb\", like \"#ff4040\""),
        At(Columns("\"tuning\": {\"colors\": [`\"#ff00zz\"]}"),
           "colour 1 in 'colors' must be a text \"#rrggbb\", like \"#ff4040\""),
        // The colours decide the types the rest of the file may use.
        At("{\"gridScaleSize\": [1, 1], \"board\": [\"0 1 `2\"], \"tuning\": {\"colors\": [\"#ff0000\", \"#00ff00\"]}}",
           "character type 2 at board row 1, cell 3 is out of range; expected a character type 0-1"),
        At(Columns("\"tuning\": {\"colors\": [\"#ff0000\", \"#00ff00\", \"#0000ff\"]}, \"targets\": [0, 1, `3]"),
           "character type 3 of target 3 is out of range; expected a character type 0-2"),
    });
}

// The same text is read twice. Without a purpose the missing targets are accepted and the list
// stays empty; with Purpose::Play they are required, and the complaint points at the level object
// at 1:1.
TEST(LevelFileReaderTest, ALevelToBePlayedNeedsItsTargets) {
    const std::string board = R"({"gridScaleSize": [1, 1], "board": ["0 0 0"]})";
    EXPECT_TRUE(LevelFileReader::Parse(board, "x.json", TYPE_COUNT).targets.empty());
    try {
        LevelFileReader::Parse(board, "x.json", TYPE_COUNT, LevelFileReader::Purpose::Play);
        ADD_FAILURE() << "accepted";
    } catch (const LevelFileReader::Error& error) {
        EXPECT_STREQ(error.what(),
                     "x.json:1:1: missing field 'targets'; a level that is played needs its target groups");
    }
}

// A count of 0 leaves no range to print, so the message needs its own ending instead of something
// like "0--1". Column 38 is the token itself, just inside the row's opening quote.
TEST(LevelFileReaderTest, NoCharacterTypesMeansNoCharacterIsAccepted) {
    try {
        LevelFileReader::Parse(R"({"gridScaleSize": [1, 1], "board": ["0"]})", "x.json", 0);
        ADD_FAILURE() << "accepted";
    } catch (const LevelFileReader::Error& error) {
        EXPECT_STREQ(error.what(),
                     "x.json:1:38: character type 0 at board row 1, cell 1 is out of range; expected "
                     "no character type (there are none)");
    }
}

// No line or column follows the path here, because there is no text to point into. A folder gets
// its own message instead of a general read error.
TEST(LevelFileReaderTest, UnreadableFileIsRefusedByName) {
    const std::string missing = std::string(TRAILKNOT_TEST_DIR) + "/missing.json";
    const std::string folder = TRAILKNOT_TEST_DIR;
    // /dev/zero never ends, so the size limit has to stop the reading itself; waiting for the end
    // of the file would hang the test.
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + ": cannot read the file: No such file or directory"},
        {folder, folder + ": is a directory, not a file"},
        {"/dev/zero", "/dev/zero: the file is larger than 1024 KiB"},
    };
    for (const auto& [path, message] : cases) {
        try {
            LevelFileReader::Load(path, TYPE_COUNT);
            ADD_FAILURE() << "accepted " << path;
        } catch (const LevelFileReader::Error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The parser's own exceptions (a number beyond a double, deep nesting) and bytes that are not text all come out
// as located mistakes; a byte-order mark is only skipped.
TEST(LevelFileReaderTest, TextTheParserCannotTakeIsALocatedMistake) {
    // The texts with a NUL are built with an explicit length, since a string made from a bare
    // literal would end at the first NUL and lose the byte under test. The lengths 26 and 18 take
    // in the literal's closing NUL too, but the earlier one is reported, at columns 17 and 14.
    // 1e400 is beyond the range of a double and is located at its first digit. Of the 40 opening
    // brackets, the 33rd is the first beyond the 32 levels allowed.
    ExpectRefused({
        {R"({"board": ["."], "gridScaleSize": [1, 1e400]})", "1:39: invalid JSON: number overflow parsing '1e400'"},
        {"{\"board\": [\".\"],\n \"timer\": -1e999}", "2:11: invalid JSON: number overflow parsing '-1e999'"},
        {std::string("{\"board\": [\".\"]}\0{\"x\": 1}", 26), "1:17: invalid JSON: a NUL byte; the file must be text"},
        {std::string("{\"board\": [\".\0\"]}", 18), "1:14: invalid JSON: a NUL byte; the file must be text"},
        {std::string(40, '[') + std::string(40, ']'), "1:33: invalid JSON: nested deeper than 32 levels"},
    });
    // The three leading bytes are the UTF-8 byte-order mark. The level behind them must read as if
    // they were not there.
    const LevelFile level = Parse("\xEF\xBB\xBF{\"board\": [\"0\"], \"gridScaleSize\": [1, 1]}");
    EXPECT_EQ(level.gridSize, (Vector2Int{1, 1}));
}

// Gives an empty string for zero times. A list that starts with one "0" and adds Repeat(", 0",
// 100) has 101 entries, one more than allowed.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The first cell holds a character of type 0 and the rest are free. Tokens are one character wide
// with one space between, so cell n starts 2 x (n - 1) characters after the first.
std::string Row(int cells) {
    std::string row = "0";
    for (int i = 1; i < cells; ++i) row += " .";
    return row;
}

// Closes the list of rows but not the object, so the caller adds "}" or further fields first. The
// text before the first row is 36 characters long, which puts the first opening quote at column
// 37.
std::string Board(int rows, int cells) {
    std::string board;
    for (int r = 0; r < rows; ++r) board += std::string(r == 0 ? "" : ", ") + "\"" + Row(cells) + "\"";
    return R"({"gridScaleSize": [1, 1], "board": [)" + board + "]";
}

TEST(LevelFileReaderTest, LevelsBeyondTheDocumentedLimitsAreRefused) {
    const std::string limits = "; a board has at most 40 rows, 40 cells in a row and 1024 cells";
    // Each case goes just past one limit or far outside it. With 41 rows, every row takes five
    // characters with its quotes, comma and space, so the first one too many starts at 37 + 40 x 5
    // = 237. With 41 cells, the last one is at 38 + 40 x 2 = 118. The board of 40 rows with 26
    // cells keeps both of those limits but has 1040 cells, over the 1024 allowed, so the complaint
    // points at the whole list at column 36.
    ExpectRefused({
        {Board(41, 1) + "}", "1:237: 'board' has 41 rows" + limits},
        {Board(1, 41) + "}", "1:118: board row 1 has 41 cells" + limits},
        {Board(40, 26) + "}", "1:36: 'board' has 1040 cells" + limits},
        {Board(1, 1) + R"(, "timer": 3601})",
         "1:52: 'timer' must be a number of seconds above 0 and at most 3600, like 120"},
        {R"({"board": ["0"], "gridScaleSize": [1, 0.05]})",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {R"({"board": ["0"], "gridScaleSize": [1e30, 1]})",
         "1:35: 'gridScaleSize' must be two numbers from 0.1 to 10, like [1, 1]"},
        {Board(1, 1) + R"(, "pathOffset": [0, 1001, 0]})",
         "1:57: 'pathOffset' must be three numbers from -1000 to 1000, like [0, 0, 0]"},
        {Board(1, 1) + R"(, "targets": [0)" + Repeat(", 0", 100) + "]}",
         "1:54: 'targets' has 101 entries; at most 100 are allowed"},
        {R"({"gridScaleSize": [1, 1], "board": ["0", "."], "pipes": [{"cell": [0, 0], "facing": "up", "queue": [0)" +
             Repeat(", 0", 100) + "]}]}",
         "1:100: pipe 1 'queue' has 101 entries; at most 100 are allowed"},
    });
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
