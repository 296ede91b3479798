/*
 * Turns a LevelFile into JSON text by hand rather than through a JSON library's printer, so that
 * the layout stays under its own control. Format writes the fields in a fixed order and ends with
 * the board, whose cells Token turns into short codes; Write sends that text to a file as bytes.
 * Optional parts (note, pipes, drone, run speed) are left out when they are empty or at their
 * default. Commas are written by hand, so a new field has to end its own line with one, and the
 * board has to stay last.
 */
#include "generator/GeneratedLevelWriter.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/OutputFile.h"

namespace OrcaWorks::TrailKnot::Generator {

using Content::LevelFile;
using Platform::Vector2Int;

namespace {
std::string Token(const LevelFile& level, Vector2Int at) {
    const LevelFile::Cell& cell = level.At(at);
    // A pipe's cell is closed until the pipe has emptied; the file writes it as the floor it becomes.
    const bool pipe =
        std::any_of(level.pipes.begin(), level.pipes.end(), [&](const LevelFile::Pipe& p) { return p.cell == at; });
    // Comes before the walkable test, which would write a closed pipe cell as "#".
    if (pipe) return ".";
    if (!cell.walkable) return "#";
    if (!cell.characterType) return ".";
    std::string token = std::to_string(*cell.characterType);
    switch (cell.element) {
        case LevelElements::LevelElementType::Ice: return token + "i";
        case LevelElements::LevelElementType::Barrel: return token + "b";
        // The turn count follows the letter: type 3 with 12 turns gives "3B12".
        case LevelElements::LevelElementType::Bomb: return token + "B" + std::to_string(cell.bombTurnCount);
        default: return token;
    }
}

std::string List(const std::vector<int>& values) {
    std::string text = "[";
    // {3, 1} gives "[3, 1]" and an empty vector gives "[]".
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

const char* FacingName(LevelElements::PipeFacing facing) {
    switch (facing) {
        case LevelElements::PipeFacing::Up: return "up";
        case LevelElements::PipeFacing::Down: return "down";
        case LevelElements::PipeFacing::Left: return "left";
        case LevelElements::PipeFacing::Right: break;
    }
    // Right leaves the switch to end here, so that a value outside the enum still returns a name.
    return "right";
}

std::string Number(double value) {
    std::ostringstream text;
    // A stream's default format keeps six significant digits and drops trailing zeros: 45.0 is
    // written as 45 and 0.25 as 0.25.
    text << value;
    return text.str();
}
}  // namespace

std::string GeneratedLevelWriter::Format(const LevelFile& level) {
    std::ostringstream out;
    out << "{\n";
    // The note is free text, so the library's dump adds the quotes and escapes what JSON does not
    // allow inside them.
    if (!level.note.empty()) out << "  \"note\": " << nlohmann::json(level.note).dump() << ",\n";
    out << "  \"gridScaleSize\": [" << Number(level.gridScaleSize.x) << ", " << Number(level.gridScaleSize.y) << "],\n";
    out << "  \"timer\": " << Number(level.timer) << ",\n";
    out << "  \"characterKind\": \"" << (level.characterKind == LevelFile::CharacterKind::Snake ? "snake" : "base")
        << "\",\n";
    out << "  \"targets\": " << List(level.targets) << ",\n";
    out << "  \"slots\": {\"waiting\": " << level.slots.waiting << ", \"targetSlots\": " << level.slots.targetSlots
        << "},\n";
    if (!level.pipes.empty()) {
        out << "  \"pipes\": [\n";
        for (std::size_t p = 0; p < level.pipes.size(); ++p) {
            const LevelFile::Pipe& pipe = level.pipes[p];
            out << "    {\"cell\": [" << pipe.cell.x << ", " << pipe.cell.y << "], \"facing\": \""
                << FacingName(pipe.facing) << "\", \"queue\": " << List(pipe.queue) << "}"
                << (p + 1 < level.pipes.size() ? "," : "") << "\n";
        }
        out << "  ],\n";
    }
    if (level.drone) {
        const Platform::Vector3& park = level.drone->parkPoint;
        out << "  \"drone\": {\"parkPoint\": [" << Number(park.x) << ", " << Number(park.y) << ", " << Number(park.z)
            << "]},\n";
    }
    if (level.tuning.runSpeed != LevelFile::Tuning{}.runSpeed)
        out << "  \"tuning\": {\"runSpeed\": " << Number(level.tuning.runSpeed) << "},\n";

    // Each column as wide as its widest token, so that the rows line up.
    std::vector<std::size_t> widths(static_cast<std::size_t>(level.gridSize.x), 1);
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y)
            widths[static_cast<std::size_t>(x)] =
                std::max(widths[static_cast<std::size_t>(x)], Token(level, Vector2Int{x, y}).size());
    out << "  \"board\": [\n";
    // Rows run from the highest y down to 0, so the first text row is the top of the board, and y
    // == 0 is the one without a comma.
    for (int y = level.gridSize.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < level.gridSize.x; ++x) {
            std::string token = Token(level, Vector2Int{x, y});
            // One more than the column's width leaves a space between cells: with "3B12" as the
            // widest token, a "." is padded to five characters. The last column gets no padding.
            if (x + 1 < level.gridSize.x) token.resize(widths[static_cast<std::size_t>(x)] + 1, ' ');
            row += token;
        }
        out << "    \"" << row << "\"" << (y > 0 ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
    return out.str();
}

void GeneratedLevelWriter::Write(const LevelFile& level, const std::filesystem::path& path) {
    // Formatted in full first, so that an exception from Format comes before the path is touched.
    const std::string text = Format(level);
    Platform::OutputFile(path.string()).Write(std::vector<std::uint8_t>(text.begin(), text.end()), std::cout);
}

}  // namespace OrcaWorks::TrailKnot::Generator
