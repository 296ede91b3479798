/*
 * Reads a replay script from JSON and checks it strictly, so that a mistake is reported with its
 * place instead of being played differently from what was written. Read fetches the text and
 * passes it to Parse, which checks the top-level fields and calls ReadTap for the entries of
 * "taps". ReadTap checks an entry by itself, while Parse checks the order between taps. Refusals
 * are thrown as ReplayFileError, and values are type-checked before they are converted, so the
 * JSON library's own exceptions are not relied on.
 */
#include "content/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/ContentFileText.h"
#include "content/LevelFile.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/JsonDocument.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& path, const std::string& where, const std::string& what) {
    throw ReplayFileError(path + ": " + where + ": " + what);
}

// Both ends are accepted: 0 and 86400 pass, -0.1 and 86400.5 do not. Writing the lower check as a
// negated >= also refuses a value that is not a number.
double NonNegativeNumber(const json& value, const std::string& path, const std::string& where) {
    if (!value.is_number()) Fail(path, where, "must be a number of seconds");
    const double seconds = value.get<double>();
    if (!(seconds >= 0.0) || seconds > 86400.0) Fail(path, where, "must be between 0 and 86400 seconds");
    return seconds;
}

ReplayTap ReadTap(const json& entry, const std::string& path, const std::string& where) {
    if (!entry.is_object()) Fail(path, where, "must be an object like {\"at\": 1.5, \"cell\": [2, 0]}");
    // A misspelled name such as "sweepat" is refused here; otherwise it would be ignored and the
    // tap would play without its times.
    for (const auto& [key, value] : entry.items())
        if (key != "at" && key != "cell" && key != "screen" && key != "button" && key != "sweep" && key != "sweepAt" &&
            key != "release")
            Fail(path, where, "unknown field '" + key + "'");
    ReplayTap tap;
    // The check has to come first: looking up a missing key with [] on a constant JSON object is
    // undefined behaviour.
    if (!entry.contains("at")) Fail(path, where, "missing field 'at'");
    tap.at = NonNegativeNumber(entry["at"], path, where + ".at");
    const bool hasCell = entry.contains("cell");
    const bool hasScreen = entry.contains("screen");
    const bool hasButton = entry.contains("button");
    // Counts the kinds of target given: none adds up to 0, and "cell" together with "screen" to 2,
    // and both are refused.
    if (static_cast<int>(hasCell) + static_cast<int>(hasScreen) + static_cast<int>(hasButton) != 1)
        Fail(path, where, "needs exactly one of 'cell', 'screen' or 'button'");
    if (hasButton && entry.contains("sweep")) Fail(path, where + ".sweep", "a button is tapped, not swept over");
    // Together with the check above, this also refuses a button that has "sweepAt", with or
    // without "sweep", so the early return for buttons further down skips no field unnoticed.
    if (entry.contains("sweepAt") && !entry.contains("sweep"))
        Fail(path, where + ".sweepAt", "gives the times of a 'sweep', and there is none");
    if (entry.contains("release")) {
        tap.release = NonNegativeNumber(entry["release"], path, where + ".release");
        // A release equal to "at" is allowed. Without the field `tap.release` stays unset, which
        // the checks on sweep times and tap order treat as no limit.
        if (*tap.release < tap.at) Fail(path, where + ".release", "must not come before the press ('at')");
    }
    if (hasButton) {
        if (!entry["button"].is_string() || entry["button"].get<std::string>().empty())
            Fail(path, where + ".button", "must name a button of the visible window, like \"Play\"");
        tap.button = entry["button"].get<std::string>();
        return tap;
    }
    // A point of the tap or of its sweep: a cell on a board, or a pixel within the screen's bounds.
    const auto readPair = [&](const json& point, const std::string& pointWhere) {
        // The order of the tests matters: the size and the two elements are looked at only once
        // the value is known to be an array.
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            Fail(path, pointWhere, "must be a pair of numbers [x, y]");
        if (hasCell) {
            // The integer test comes before the conversion, which would otherwise cut 1.5 down to
            // 1. A value written as 2.0 is refused too, as it is stored as a floating-point
            // number.
            const auto isCoordinate = [](const json& value) {
                // Unsigned values beyond the signed range read as negative here, which is refused as well.
                return value.is_number_integer() && value.get<long long>() >= 0 &&
                       value.get<long long>() < LevelFile::MAX_BOARD_SIDE;
            };
            if (!isCoordinate(point[0]) || !isCoordinate(point[1]))
                Fail(path, pointWhere,
                     "must be a pair of cell coordinates [column, row] from 0 to " +
                         std::to_string(LevelFile::MAX_BOARD_SIDE - 1));
        } else {
            // Fractions are allowed here, and so are both limits. The range is checked as a
            // double, before screenOf narrows the value to float.
            const auto isScreenCoordinate = [](const json& value) {
                return std::abs(value.get<double>()) <= ReplayFileReader::MAX_SCREEN_COORDINATE;
            };
            if (!isScreenCoordinate(point[0]) || !isScreenCoordinate(point[1]))
                Fail(path, pointWhere,
                     "must be a pair of pixel coordinates from -" +
                         std::to_string(ReplayFileReader::MAX_SCREEN_COORDINATE) + " to " +
                         std::to_string(ReplayFileReader::MAX_SCREEN_COORDINATE));
        }
    };
    // Call this and screenOf only on a point that readPair has accepted; they convert without
    // checking, and the range check there is what makes the narrowing to int harmless.
    const auto cellOf = [](const json& point) {
        return Platform::Vector2Int(point[0].get<int>(), point[1].get<int>());
    };
    const auto screenOf = [](const json& point) {
        return Platform::Vector2(point[0].get<float>(), point[1].get<float>());
    };
    // Buttons have returned by now, so a tap without a cell has a screen point.
    const json& point = hasCell ? entry["cell"] : entry["screen"];
    readPair(point, where + (hasCell ? ".cell" : ".screen"));
    if (hasCell)
        tap.cell = cellOf(point);
    else
        tap.screen = screenOf(point);
    if (entry.contains("sweep")) {
        const json& sweep = entry["sweep"];
        // An empty list is refused as well, so a tap has a sweep of at least one point or no
        // "sweep" field.
        if (!sweep.is_array() || sweep.empty() || sweep.size() > ReplayFileReader::MAX_TAPS)
            Fail(path, where + ".sweep",
                 std::string("must be a list of ") + (hasCell ? "cells" : "screen points") +
                     " the held pointer moves through, at most " + std::to_string(ReplayFileReader::MAX_TAPS));
        for (std::size_t i = 0; i < sweep.size(); ++i) {
            // Sweep points are read as the same kind as the tap itself: one that starts on a cell
            // cannot sweep over pixels. Only one of the two lists is therefore filled.
            readPair(sweep[i], where + ".sweep[" + std::to_string(i) + "]");
            if (hasCell)
                tap.sweepCells.push_back(cellOf(sweep[i]));
            else
                tap.sweepScreen.push_back(screenOf(sweep[i]));
        }
        if (entry.contains("sweepAt")) {
            const json& times = entry["sweepAt"];
            // Equal lengths let the time at index i belong to the sweep point at index i.
            if (!times.is_array() || times.size() != sweep.size())
                Fail(path, where + ".sweepAt", "must be a list of times, one for each point of the sweep");
            // Each point is reached while the pointer is held: from the press to the lift, in order.
            double previous = tap.at;
            for (std::size_t i = 0; i < times.size(); ++i) {
                const std::string timeWhere = where + ".sweepAt[" + std::to_string(i) + "]";
                const double at = NonNegativeNumber(times[i], path, timeWhere);
                // Equal times pass. With "at" 1.0 and "release" 1.5, the times [1.2, 1.2, 1.5] are
                // accepted; [1.2, 1.1] fails at index 1, and a last time of 1.6 fails against the
                // release.
                if (at < previous) Fail(path, timeWhere, "must not come before the press or the point before it");
                if (tap.release && at > *tap.release) Fail(path, timeWhere, "must not come after the 'release'");
                tap.sweepAt.push_back(at);
                previous = at;
            }
        }
    }
    return tap;
}
}  // namespace

ReplayFile ReplayFileReader::Read(const std::string& path) {
    std::string text;
    try {
        // A read failure is rethrown as ReplayFileError, so a caller has one type to catch for
        // unreadable and for malformed files.
        text = Platform::InputFile::Read(path);
    } catch (const Platform::InputFile::Error& e) {
        throw ReplayFileError(e.what());
    }
    return Parse(text, path);
}

ReplayFile ReplayFileReader::Parse(const std::string& text, const std::string& path) {
    json root;
    // Parse returns a mistake only on failure; its offset into the text is turned into a readable
    // place for the message.
    if (const std::optional<Platform::JsonDocument::Mistake> mistake = Platform::JsonDocument::Parse(text, root))
        throw ReplayFileError(path + ":" + ContentFileText(text).Where(mistake->offset) +
                              ": not valid JSON: " + mistake->what);
    if (!root.is_object()) Fail(path, "top level", "must be an object");
    for (const auto& [key, value] : root.items())
        if (key != "level" && key != "seed" && key != "start" && key != "taps" && key != "until" && key != "expect")
            Fail(path, key, "unknown field");

    ReplayFile replay;
    if (!root.contains("level") || !root["level"].is_string() || root["level"].get<std::string>().empty())
        Fail(path, "level", "must name the level file (a path relative to the replay file)");
    const std::filesystem::path levelPath(root["level"].get<std::string>());
    // A relative path is resolved against the replay's folder, not the working directory:
    // "../levels/1.json" in "replays/a.json" becomes "levels/1.json". The normalising works on the
    // text alone and does not look at the disk. An absolute path is kept as written.
    replay.levelPath = levelPath.is_absolute()
                           ? levelPath.string()
                           : (std::filesystem::path(path).parent_path() / levelPath).lexically_normal().string();
    if (root.contains("seed")) {
        // The parser stores whole numbers without a minus sign as unsigned, so this one test
        // refuses -1, 3.5 and 3.0 alike.
        if (!root["seed"].is_number_unsigned()) Fail(path, "seed", "must be a whole number from 0");
        replay.seed = root["seed"].get<std::uint64_t>();
    }
    if (root.contains("start")) {
        const json& start = root["start"];
        if (!start.is_string() || (start != "level" && start != "menu"))
            Fail(path, "start", "must be \"level\" or \"menu\"");
        replay.start = start == "menu" ? ReplayStart::MainMenu : ReplayStart::Level;
    }
    // Only the range is checked: "until" is not compared with the times of the taps.
    if (root.contains("until")) replay.until = NonNegativeNumber(root["until"], path, "until");
    if (root.contains("expect")) {
        const json& expect = root["expect"];
        if (!expect.is_string() || (expect != "won" && expect != "failed" && expect != "unfinished"))
            Fail(path, "expect", "must be \"won\", \"failed\" or \"unfinished\"");
        replay.expect = expect.get<std::string>();
    }
    if (root.contains("taps")) {
        if (!root["taps"].is_array()) Fail(path, "taps", "must be a list of taps");
        // Checked before any tap is read, so an overlong list is refused without working through
        // it.
        if (root["taps"].size() > MAX_TAPS)
            Fail(path, "taps",
                 "has " + std::to_string(root["taps"].size()) + " taps; at most " + std::to_string(MAX_TAPS) +
                     " are allowed");
        double previous = 0.0;
        for (std::size_t i = 0; i < root["taps"].size(); ++i) {
            const std::string where = "taps[" + std::to_string(i) + "]";
            // Taken by itself first, so its own times are known to be in order when they are
            // compared with the previous tap.
            ReplayTap tap = ReadTap(root["taps"][i], path, where);
            // One pointer plays the taps: a tap comes once the one before it is lifted.
            if (tap.at < previous) Fail(path, where + ".at", "taps must be in time order, each after the last release");
            // The moment the pointer is free again: the release if there is one, otherwise the
            // last sweep time, otherwise the press. After a tap at 1.0 released at 2.0, the next
            // may start at 2.0 but not at 1.5; with sweep times [1.2, 1.8] and no release, the
            // limit is 1.8.
            previous =
                std::max({tap.at, tap.sweepAt.empty() ? tap.at : tap.sweepAt.back(), tap.release.value_or(tap.at)});
            replay.taps.push_back(tap);
        }
    }
    return replay;
}

}  // namespace OrcaWorks::TrailKnot::Content
