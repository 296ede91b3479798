/*
 * Checks the limits of a text grid and the position reported when one is broken. A size limit is
 * reported where it is first crossed, the total of cells at 1:1.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/TextGridReader.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

// Builds a grid of walkable cells, each row closed by a newline. Grid(40, 26) keeps within both
// side limits, yet its 1040 cells exceed 1024.
std::string Grid(int rows, int width) {
    std::string text;
    for (int r = 0; r < rows; ++r) text += std::string(static_cast<std::size_t>(width), '.') + "\n";
    return text;
}

TEST(TextGridReaderTest, GridsBeyondTheBoardLimitsOrWithNulBytesAreRefusedWithTheirPlace) {
    const std::string limits = "; a board has at most 40 rows, 40 cells in a row and 1024 cells";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {Grid(41, 1), "g.txt:41:1: the grid has 41 rows" + limits},
        {Grid(1, 41), "g.txt:1:41: the first row has 41 cells" + limits},
        {Grid(40, 26), "g.txt:1:1: the grid has 1040 cells" + limits},
        {std::string("..\n.\0\n", 6), "g.txt:2:2: unknown cell byte 0x00; expected '.', '#' or a character type 0-9"},
        {std::string("..\n..\n\0", 7), "g.txt:3:1: unknown cell byte 0x00; expected '.', '#' or a character type 0-9"},
    };
    for (const auto& c : cases) {
        try {
            TextGridReader::Parse(c.text, "g.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TextGridReader::ParseError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(TextGridReaderTest, ByteOrderMarkIsSkipped) {
    // The literal is split because a hex escape takes in following hex digits: the 0 would join
    // \xBF.
    const TextGridReader::Grid grid = TextGridReader::Parse(
        "\xEF\xBB\xBF"
        "0.\n#.\n",
        "g.txt");
    // A mark counted as cells would widen the first row.
    EXPECT_EQ(grid.width, 2);
    EXPECT_EQ(grid.At({0, 1}).characterType, 0);
    EXPECT_FALSE(grid.At({0, 0}).walkable);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
