/*
 * Turns a ReplayFile into JSON text and hands it to the output layer. Write asks Format for the
 * whole text, and Format lays out the outer object by hand, calling TapToJson for one compact line
 * per tap. Optional values that are not set are left out instead of being written as null.
 */
#include "content/ReplayFileWriter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/storage/OutputFile.h"

namespace OrcaWorks::TrailKnot::Content {

nlohmann::json ReplayFileWriter::TapToJson(const ReplayTap& tap) {
    nlohmann::json entry{{"at", tap.at}};
    if (tap.cell) entry["cell"] = {tap.cell->x, tap.cell->y};
    if (tap.screen) entry["screen"] = {tap.screen->x, tap.screen->y};
    if (tap.button) entry["button"] = *tap.button;
    if (!tap.sweepCells.empty() || !tap.sweepScreen.empty()) {
        nlohmann::json sweep = nlohmann::json::array();
        for (const Platform::Vector2Int& cell : tap.sweepCells) sweep.push_back({cell.x, cell.y});
        for (const Platform::Vector2& screen : tap.sweepScreen) sweep.push_back({screen.x, screen.y});
        entry["sweep"] = sweep;
        // Times are written only beside sweep points, so sweepAt without any point does not reach
        // the file.
        if (!tap.sweepAt.empty()) entry["sweepAt"] = tap.sweepAt;
    }
    if (tap.release) entry["release"] = *tap.release;
    return entry;
}

std::string ReplayFileWriter::Format(const ReplayFile& replay, const std::filesystem::path& replayPath) {
    const std::filesystem::path folder = std::filesystem::absolute(replayPath).parent_path();
    const std::filesystem::path level =
        std::filesystem::absolute(replay.levelPath).lexically_normal().lexically_relative(folder);
    std::ostringstream text;
    text << "{\n  \"level\": " << nlohmann::json(level.generic_string()).dump() << ",\n";
    text << "  \"seed\": " << replay.seed << ",\n";
    // A replay starts in its level unless it says otherwise.
    if (replay.start == ReplayStart::MainMenu) text << "  \"start\": \"menu\",\n";
    if (replay.until) text << "  \"until\": " << nlohmann::json(*replay.until).dump() << ",\n";
    if (replay.expect) text << "  \"expect\": " << nlohmann::json(*replay.expect).dump() << ",\n";
    text << "  \"taps\": [";
    for (std::size_t i = 0; i < replay.taps.size(); ++i) {
        text << (i == 0 ? "\n" : ",\n") << "    " << TapToJson(replay.taps[i]).dump();
    }
    // Without taps the bracket closes on the same line, giving "taps": [].
    text << (replay.taps.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return text.str();
}

void ReplayFileWriter::Write(const ReplayFile& replay, const std::filesystem::path& replayPath,
                             std::ostream& standardOutput) {
    // The text is complete before the output is touched, so an exception while formatting leaves
    // an existing file as it was.
    const std::string text = Format(replay, replayPath);
    Platform::OutputFile(replayPath.string())
        .Write(std::vector<std::uint8_t>(text.begin(), text.end()), standardOutput);
}

}  // namespace OrcaWorks::TrailKnot::Content
