/*
 * Reads a board from either of two file formats and prints one line of JSON for each character on
 * it. ReadBoard picks the parser by the first significant character, and both paths end in the
 * same TextGridReader::Grid, so RunRouteCommand need not know which format came in. That function
 * turns the board into a RouteGrid, computes one distance table over it and asks the table for
 * each character's route. The grid has to be filled completely before the table is computed from
 * it.
 */
#include "commands/RouteCommand.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "board/CharacterDatas.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderDistances.h"
#include "board/RouteGrid.h"
#include "commands/ExitStatus.h"
#include "content/LevelFile.h"
#include "content/LevelFileReader.h"
#include "content/TextGridReader.h"
#include "platform/math/Vector2.h"
#include "platform/storage/InputFile.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

using Content::TextGridReader;
using Platform::Vector2Int;

// Blanks and line ends before the brace are skipped, so "\n  {" counts as a level file. An empty
// or all-blank text finds no character and goes to the grid parser.
bool IsLevelFile(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n", Platform::InputFile::TextStart(text));
    return first != std::string_view::npos && text[first] == '{';
}

// The board of a level file: its walkable cells and its characters, in the route query's own form.
TextGridReader::Grid ReadLevelFileBoard(const std::string& file, std::string_view text) {
    const Content::LevelFile level =
        Content::LevelFileReader::Parse(text, file, Characters::CharacterDatas::CreateDefault()->TypeCount());
    TextGridReader::Grid grid;
    grid.width = level.gridSize.x;
    grid.height = level.gridSize.y;
    // A pushed cell carries no coordinates: its place on the board comes from its position in the
    // list, so the order of level.cells must be kept.
    for (const Content::LevelFile::Cell& cell : level.cells) grid.cells.push_back({cell.walkable, cell.characterType});
    return grid;
}

TextGridReader::Grid ReadBoard(const std::string& file) {
    const std::string text = Platform::InputFile::Read(file);
    if (IsLevelFile(text)) {
        return ReadLevelFileBoard(file, text);  // the one place where level files come in
    }
    return TextGridReader::Parse(text, file);
}

nlohmann::ordered_json CellJson(Vector2Int cell) { return nlohmann::ordered_json::array({cell.x, cell.y}); }

}  // namespace

int RunRouteCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    const TextGridReader::Grid board = ReadBoard(args.operands.at(0));
    const int maxTurns = args.Whole("--max-turns", OrcaConstants::MAX_TURN_COUNT);

    // A character blocks every other route; its own cell is where its route starts.
    Grids::RouteGrid grid(board.width, board.height);
    std::vector<Vector2Int> characters;
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            const TextGridReader::Cell& cell = board.At({x, y});
            grid.SetWalkable({x, y}, cell.walkable && !cell.characterType);
            if (cell.characterType) {
                characters.push_back({x, y});
            }
        }
    }

    // One table answers every character's query.
    Grids::PathFinderDistances distances;
    distances.Compute(grid, maxTurns);
    for (const Vector2Int character : characters) {
        nlohmann::ordered_json line;
        line["cell"] = CellJson(character);
        // Set first, so that a character without a route still prints the key, with null.
        line["route"] = nullptr;
        if (const auto route = distances.ShortestRoute(character)) {
            // Replaces the null before any step is added, so a route without steps would print as
            // [] and not as "no route".
            line["route"] = nlohmann::ordered_json::array();
            for (const Vector2Int step : *route) {
                line["route"].push_back(CellJson(step));
            }
        }
        out << line.dump() << '\n';
    }
    return ExitStatus::OK;
}

}  // namespace OrcaWorks::TrailKnot::App
