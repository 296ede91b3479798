#include "content/LevelFileReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelFileText.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

using Json = nlohmann::json;

struct FieldRule {
    const char* name;
    bool required;
};

// Every field a level file may have. A field missing from this table is refused, so that a misspelt name
// never goes unnoticed.
constexpr FieldRule FIELDS[] = {
    {"board", true},
    {"gridScaleSize", true},
    {"pathOffset", false},
};

const FieldRule* FindField(const std::string& name) {
    for (const FieldRule& rule : FIELDS)
        if (name == rule.name) return &rule;
    return nullptr;
}

struct Token {
    std::string_view text;
    std::size_t index;  // where the token starts in its row
};

// Tokens are separated by one or more spaces.
std::vector<Token> SplitRow(std::string_view row) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < row.size()) {
        if (row[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(row.find(' ', at), row.size());
        tokens.push_back({row.substr(at, end - at), at});
        at = end;
    }
    return tokens;
}

// What follows the parser's own location in its message.
std::string SyntaxDetail(const Json::parse_error& error) {
    const std::string message = error.what();
    const std::size_t column = message.find("column ");
    const std::size_t detail = column == std::string::npos ? std::string::npos : message.find(": ", column);
    return detail == std::string::npos ? message : message.substr(detail + 2);
}

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName, int characterTypeCount)
        : text(text), positions(text), fileName(fileName), characterTypeCount(characterTypeCount) {}

    LevelFile Parse() {
        Json document;
        try {
            document = Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& error) {
            // The parser counts the byte it stopped at from 1.
            Fail(error.byte > 0 ? error.byte - 1 : 0, "invalid JSON: " + SyntaxDetail(error));
        }
        if (!document.is_object()) Fail(positions.DocumentOffset(), "a level file is one JSON object");
        ReadMembers();

        LevelFile level;
        level.name = std::filesystem::path(fileName).stem().string();
        ReadBoard(document.at("board"), level);
        const std::string spacingShape = "two numbers above 0, like [1, 1]";
        const std::vector<double> spacing = ReadNumbers(document.at("gridScaleSize"), "gridScaleSize", 2, spacingShape);
        if (spacing[0] <= 0.0 || spacing[1] <= 0.0)
            Fail(members.at("gridScaleSize").valueOffset, "'gridScaleSize' must be " + spacingShape);
        level.gridScaleSize = {static_cast<float>(spacing[0]), static_cast<float>(spacing[1])};
        if (document.contains("pathOffset")) {
            const std::vector<double> offset =
                ReadNumbers(document.at("pathOffset"), "pathOffset", 3, "three numbers, like [0, 0, 0]");
            level.pathOffset = {static_cast<float>(offset[0]), static_cast<float>(offset[1]),
                                static_cast<float>(offset[2])};
        }
        return level;
    }

private:
    [[noreturn]] void Fail(std::size_t offset, const std::string& what) const {
        throw LevelFileReader::Error(fileName + ":" + positions.Where(offset) + ": " + what);
    }

    void ReadMembers() {
        const std::size_t objectOffset = positions.DocumentOffset();
        for (const LevelFileText::Member& member : positions.Members(objectOffset)) {
            if (FindField(member.name) == nullptr) Fail(member.keyOffset, "unknown field '" + member.name + "'");
            if (!members.emplace(member.name, member).second)
                Fail(member.keyOffset, "field '" + member.name + "' appears twice");
        }
        for (const FieldRule& rule : FIELDS)
            if (rule.required && !members.contains(rule.name))
                Fail(objectOffset, std::string("missing field '") + rule.name + "'");
    }

    std::vector<double> ReadNumbers(const Json& value, const std::string& name, std::size_t count,
                                    const std::string& expected) const {
        // A number too large for the board's floats is as unusable as text.
        const bool fits = value.is_array() && value.size() == count &&
                          std::all_of(value.begin(), value.end(), [](const Json& n) {
                              return n.is_number() && std::isfinite(static_cast<float>(n.get<double>()));
                          });
        if (!fits) Fail(members.at(name).valueOffset, "'" + name + "' must be " + expected);
        std::vector<double> numbers;
        for (const Json& n : value) numbers.push_back(n.get<double>());
        return numbers;
    }

    void ReadBoard(const Json& board, LevelFile& level) const {
        const std::size_t boardOffset = members.at("board").valueOffset;
        if (!board.is_array()) Fail(boardOffset, "'board' must be an array of text rows, top row first");
        if (board.empty()) Fail(boardOffset, "'board' has no rows");
        const std::vector<std::size_t> rowOffsets = positions.Elements(boardOffset);

        std::size_t width = 0;
        std::vector<std::vector<Token>> rows;
        std::vector<std::string> rowTexts(board.size());  // the tokens point into these
        for (std::size_t r = 0; r < board.size(); ++r) {
            const std::string rowName = "board row " + std::to_string(r + 1);
            if (!board[r].is_string()) Fail(rowOffsets[r], rowName + " must be a text");
            rowTexts[r] = board[r].get<std::string>();
            std::vector<Token> tokens = SplitRow(rowTexts[r]);
            if (r == 0) {
                if (tokens.empty()) Fail(rowOffsets[r], rowName + " has no cells");
                width = tokens.size();
            }
            if (tokens.size() != width) {
                const std::size_t at = tokens.size() > width
                                           ? positions.CharacterOffset(rowOffsets[r], tokens[width].index)
                                           : positions.StringEnd(rowOffsets[r]);
                Fail(at, rowName + " has " + std::to_string(tokens.size()) + " cells, row 1 has " +
                             std::to_string(width));
            }
            rows.push_back(std::move(tokens));
        }

        level.gridSize = {static_cast<int>(width), static_cast<int>(rows.size())};
        level.cells.resize(width * rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = level.gridSize.y - 1 - static_cast<int>(r);  // the first row is the top of the board
            for (std::size_t x = 0; x < width; ++x) {
                const Token& token = rows[r][x];
                const std::string place = "board row " + std::to_string(r + 1) + ", cell " + std::to_string(x + 1);
                if (const std::optional<std::string> mistake =
                        ReadCell(token.text, place, level.At({static_cast<int>(x), y})))
                    Fail(positions.CharacterOffset(rowOffsets[r], token.index), *mistake);
            }
        }
    }

    // Fills `cell` from its token, or tells what is wrong with the token. A token names what stands on the
    // cell; further kinds of token or suffixes extend this one place.
    std::optional<std::string> ReadCell(std::string_view token, const std::string& place, LevelFile::Cell& cell) const {
        if (token == ".") return std::nullopt;
        if (token == "#") {
            cell.walkable = false;
            return std::nullopt;
        }
        const std::string types = characterTypeCount > 0
                                      ? "a character type 0-" + std::to_string(characterTypeCount - 1)
                                      : "no character type (there are none)";
        if (token.find_first_not_of("0123456789") == std::string_view::npos) {
            // Longer numbers than any type count needs are out of range without being converted.
            const int type = token.size() <= 4 ? std::stoi(std::string(token)) : characterTypeCount;
            if (type >= characterTypeCount)
                return "character type " + std::string(token) + " at " + place + " is out of range; expected " + types;
            cell.characterType = type;
            return std::nullopt;
        }
        return "unknown token '" + std::string(token) + "' at " + place + "; expected '.', '#' or " + types;
    }

    std::string_view text;
    LevelFileText positions;
    const std::string& fileName;
    int characterTypeCount;
    std::map<std::string, LevelFileText::Member> members;
};

}  // namespace

LevelFile LevelFileReader::Parse(std::string_view text, const std::string& fileName, int characterTypeCount) {
    return Parser(text, fileName, characterTypeCount).Parse();
}

LevelFile LevelFileReader::Load(const std::filesystem::path& path, int characterTypeCount) {
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, ignored)) throw Error(path.string() + ": cannot read the file");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Error(path.string() + ": cannot read the file");
    return Parse(text, path.string(), characterTypeCount);
}

}  // namespace OrcaWorks::TrailKnot::Content
