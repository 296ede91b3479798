#include "commands/RouteCommand.h"

#include "commands/ParseNumber.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board/CharacterDatas.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderDistances.h"
#include "board/RouteGrid.h"
#include "content/InputFile.h"
#include "content/LevelFile.h"
#include "content/LevelFileReader.h"
#include "content/TextGridReader.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

using Content::TextGridReader;
using Platform::Vector2Int;

constexpr int MAX_TURN_LIMIT = 100;
constexpr std::string_view USAGE = "usage: trailknot route FILE [--max-turns N]";

struct RouteOptions {
    std::string file;
    int maxTurns = OrcaConstants::MAX_TURN_COUNT;
};

// On a mistake writes it with the usage line to `err` and returns nothing.
std::optional<RouteOptions> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    const auto refuse = [&err](const std::string& what) {
        err << "trailknot route: " << what << '\n' << USAGE << '\n';
        return std::nullopt;
    };
    RouteOptions options;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--max-turns") {
            if (i + 1 == args.size()) {
                return refuse("--max-turns needs a value");
            }
            const std::optional<int> limit = ParseNumber(args[++i], 0, MAX_TURN_LIMIT);
            if (!limit) {
                return refuse("--max-turns takes a whole number from 0 to " + std::to_string(MAX_TURN_LIMIT) +
                              ", not '" + args[i] + "'");
            }
            options.maxTurns = *limit;
        } else if (word.size() > 1 && word.starts_with('-')) {
            return refuse("unknown flag '" + word + "'");
        } else if (haveFile) {
            return refuse("one FILE only, got '" + options.file + "' and '" + word + "'");
        } else {
            options.file = word;
            haveFile = true;
        }
    }
    if (!haveFile) {
        return refuse("missing FILE");
    }
    return options;
}

bool IsLevelFile(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n", Content::InputFile::TextStart(text));
    return first != std::string_view::npos && text[first] == '{';
}

// The board of a level file: its walkable cells and its characters, in the route query's own form.
TextGridReader::Grid ReadLevelFileBoard(const std::string& file, std::string_view text) {
    const Content::LevelFile level =
        Content::LevelFileReader::Parse(text, file, Characters::CharacterDatas::CreateDefault()->TypeCount());
    TextGridReader::Grid grid;
    grid.width = level.gridSize.x;
    grid.height = level.gridSize.y;
    for (const Content::LevelFile::Cell& cell : level.cells) grid.cells.push_back({cell.walkable, cell.characterType});
    return grid;
}

TextGridReader::Grid ReadBoard(const std::string& file) {
    const std::string text = Content::InputFile::Read(file);
    if (IsLevelFile(text)) {
        return ReadLevelFileBoard(file, text);  // the one place where level files come in
    }
    return TextGridReader::Parse(text, file);
}

nlohmann::ordered_json CellJson(Vector2Int cell) { return nlohmann::ordered_json::array({cell.x, cell.y}); }

}  // namespace

int RunRouteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<RouteOptions> options = ParseOptions(args, err);
    if (!options) {
        return 2;
    }
    TextGridReader::Grid board;
    try {
        board = ReadBoard(options->file);
    } catch (const std::runtime_error& error) {  // InputFile::Error, TextGridReader::ParseError, LevelFileReader::Error
        err << error.what() << '\n';
        return 2;
    }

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
    distances.Compute(grid, options->maxTurns);
    for (const Vector2Int character : characters) {
        nlohmann::ordered_json line;
        line["cell"] = CellJson(character);
        line["route"] = nullptr;
        if (const auto route = distances.ShortestRoute(character)) {
            line["route"] = nlohmann::ordered_json::array();
            for (const Vector2Int step : *route) {
                line["route"].push_back(CellJson(step));
            }
        }
        out << line.dump() << '\n';
    }
    return 0;
}

}  // namespace OrcaWorks::TrailKnot::App
