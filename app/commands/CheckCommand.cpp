/*
 * Validates level files and prints a summary line for each usable one, with flaws and pace
 * warnings below it. Operands become file paths first; a level is then loaded, summed up, tested
 * for flaws and, unless --quick is given without --solve, handed to the pace finder. The flaw
 * search needs nothing but the level data, whereas the pace rests on proofs of the level. Two
 * booleans kept over the whole run, one for unusable input and one for flawed levels, decide the
 * exit status at the end.
 */
#include "commands/CheckCommand.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "board/OrcaConstants.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteGrid.h"
#include "commands/SolveCommand.h"
#include "content/LevelFileReader.h"
#include "content/LevelInput.h"
#include "platform/log/Log.h"
#include "session/LevelPaceFinder.h"

namespace OrcaWorks::TrailKnot::App {

using Content::LevelFile;
using LevelElements::LevelElementType;
using Platform::Vector2Int;

namespace {
// Sideways and up-and-down steps only: a diagonal cell does not count as a neighbour of ice or a
// barrel.
constexpr Vector2Int NEIGHBOURS[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};

// Gives a cell both as coordinates, where y = 0 is the bottom row, and as counted from the top
// left starting at 1. On a board 7 rows high, cell {2, 5} reads "[2, 5] (board row 2, cell 3)".
std::string Where(const LevelFile& level, Vector2Int cell) {
    std::ostringstream text;
    text << '[' << cell.x << ", " << cell.y << "] (board row " << level.gridSize.y - cell.y << ", cell " << cell.x + 1
         << ')';
    return text.str();
}

// The board with every character gone and every pipe emptied: the most any character can ever hope for.
Grids::RouteGrid EmptiedBoard(const LevelFile& level) {
    Grids::RouteGrid grid(level.gridSize.x, level.gridSize.y);
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) grid.SetWalkable({x, y}, level.At({x, y}).walkable);
    // Comes after the copy of the level's walkable cells, which would otherwise overwrite it: an
    // emptied pipe no longer blocks its cell, whatever the level says of that cell.
    for (const LevelFile::Pipe& pipe : level.pipes) grid.SetWalkable(pipe.cell, true);
    return grid;
}

// Expands the operands in the order given. A name that is not a folder, even one that does not
// exist, passes through unchanged, so the load reports on it. A folder without usable levels sets
// `bad` but does not stop the remaining names.
std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& names, std::ostream& err, bool& bad) {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        std::error_code error;
        if (!std::filesystem::is_directory(name, error)) {
            files.emplace_back(name);
            continue;
        }
        std::vector<std::filesystem::path> inside;
        // A folder that cannot be opened gives an end iterator and sets `error`, so the loop is
        // skipped and the test below reports it.
        for (const auto& entry : std::filesystem::directory_iterator(name, error))
            if (entry.path().extension() == ".json") inside.push_back(entry.path());
        if (error || inside.empty()) {
            err << name << ": " << (error ? error.message() : "no level files (*.json)") << '\n';
            bad = true;
        }
        // Directory iteration has no fixed order; sorting keeps the output the same from run to
        // run.
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

std::string Summary(const LevelFile& level) {
    std::map<int, int> counts;
    int iced = 0, barrels = 0, bombs = 0, queued = 0;
    for (const LevelFile::Cell& cell : level.cells) {
        // Covers and bombs are counted only on cells that hold a character.
        if (!cell.characterType) continue;
        ++counts[*cell.characterType];
        iced += cell.element == LevelElementType::Ice;
        barrels += cell.element == LevelElementType::Barrel;
        bombs += cell.element == LevelElementType::Bomb;
    }
    for (const LevelFile::Pipe& pipe : level.pipes) {
        queued += static_cast<int>(pipe.queue.size());
        // Characters still inside pipes count towards their type, since they too have to be
        // matched against the groups.
        for (const int type : pipe.queue) ++counts[type];
    }
    int characters = 0;
    std::ostringstream types;
    for (const auto& [type, count] : counts) {
        characters += count;
        // Sets a type's characters against the places its groups offer: 9 characters of type 2
        // with three groups of 3 slots print as "2:9/9". Unequal numbers are printed but are not a
        // flaw here.
        const auto groups = std::count(level.targets.begin(), level.targets.end(), type);
        types << (types.tellp() > 0 ? " " : "") << type << ":" << count << "/" << groups * level.slots.targetSlots;
    }
    std::ostringstream line;
    line << level.gridSize.x << "x" << level.gridSize.y << " "
         << (level.characterKind == LevelFile::CharacterKind::Snake ? "snake" : "base") << ", " << characters
         << " characters (type:count/groups take " << types.str() << "), " << level.targets.size() << " groups of "
         << level.slots.targetSlots << ", " << level.slots.waiting << " waiting, ice " << iced << ", barrels "
         << barrels << ", bombs " << bombs << ", pipes " << level.pipes.size() << " (" << queued << " queued), "
         << (level.drone ? "drone" : "no drone") << ", timer " << std::setprecision(4) << level.timer << " s";
    return line.str();
}

std::string Hundredths(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds;
    return text.str();
}

std::string Seconds(double seconds) { return Hundredths(seconds) + " s"; }

// The gaps tried before the winning one (all of them when none won), as "0.50, 0.45 s".
std::string FailedGaps(const Session::LevelPace& pace) {
    std::string text;
    // Relies on the winning proof being the last in the list: three proofs with a win leave two
    // failed gaps.
    const std::size_t failed = pace.proofs.size() - (pace.Won() ? 1 : 0);
    for (std::size_t i = 0; i < failed; ++i) text += (i > 0 ? ", " : "") + Hundredths(pace.proofs[i].pace.minGap);
    return text + " s";
}

std::string DescribePace(const Session::LevelPace& pace) {
    if (const std::optional<double> gap = pace.ShortestGap()) return "shortest tap gap " + Seconds(*gap);
    return "no win at any tap gap tried";
}

// A level that asks for taps quicker than a player keeps up is flagged, though it may still be won.
std::optional<std::string> PaceWarning(const Session::LevelPace& pace) {
    const std::optional<double> gap = pace.ShortestGap();
    if (!gap) return "warning: not won at any gap between taps tried (" + FailedGaps(pace) + ")";
    // The small tolerance lets a gap that misses PLAYER_GAP only by floating-point rounding pass
    // without a warning.
    if (*gap >= Session::LevelPaceFinder::PLAYER_GAP - 1e-9) return std::nullopt;
    std::string warning = "warning: won only with taps " + Seconds(*gap) + " apart, quicker than the " +
                          Seconds(Session::LevelPaceFinder::PLAYER_GAP) + " a player keeps";
    // With a single proof no gap failed before the win, and the list would come out as a bare "
    // s".
    if (pace.proofs.size() > 1) warning += "; not won at " + FailedGaps(pace);
    return warning;
}
}  // namespace

// Assumes the best case throughout, so an empty result does not prove that the level can be won.
// The passes build on each other: the first fills `stuck` and `everHeld`, the second needs
// `everHeld` complete to fill `sealed`, and the pipe pass reads both `stuck` and `sealed`.
std::vector<std::string> FindLevelFlaws(const LevelFile& level) {
    std::vector<std::string> flaws;
    const Grids::RouteGrid emptied = EmptiedBoard(level);
    std::set<std::pair<int, int>> stuck;     // characters that can never leave
    std::set<std::pair<int, int>> everHeld;  // cells that hold a character at some time
    // The cell in front of a pipe counts as held even if it starts empty, because the queue comes
    // out there.
    for (const LevelFile::Pipe& pipe : level.pipes) everHeld.insert({pipe.SpawnCell().x, pipe.SpawnCell().y});
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            if (!level.At({x, y}).characterType) continue;
            everHeld.insert({x, y});
            if (!Grids::PathFinderWithMaxTurn::FindAnyPath(emptied, {x, y}, OrcaConstants::MAX_TURN_COUNT)) {
                stuck.insert({x, y});
                flaws.push_back("character at " + Where(level, {x, y}) + " can never get a route");
            }
        }
    const auto heldNeighbours = [&](Vector2Int cell) {
        int count = 0;
        // Cells are only looked up in the set, so positions beyond the board's edge need no bounds
        // check.
        for (const Vector2Int step : NEIGHBOURS) count += everHeld.contains({cell.x + step.x, cell.y + step.y});
        return count;
    };
    std::set<std::pair<int, int>> sealed;  // characters whose cover never comes off
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            const LevelElementType element = level.At({x, y}).element;
            const int held = heldNeighbours({x, y});
            // Ice with one neighbour that ever holds a character is flagged, while a barrel with
            // one is not.
            if (element == LevelElementType::Ice && held < 2) {
                sealed.insert({x, y});
                flaws.push_back("ice at " + Where(level, {x, y}) + " can never melt: " + std::to_string(held) +
                                " of its neighbours ever hold a character, it needs 2");
            } else if (element == LevelElementType::Barrel && held < 1) {
                sealed.insert({x, y});
                flaws.push_back("barrel at " + Where(level, {x, y}) +
                                " can never open: none of its neighbours ever holds a character");
            }
        }
    for (std::size_t p = 0; p < level.pipes.size(); ++p) {
        const Vector2Int spawn = level.pipes[p].SpawnCell();
        // If the spawn cell starts empty, neither set contains it and the pipe is not flagged.
        if (stuck.contains({spawn.x, spawn.y}) || sealed.contains({spawn.x, spawn.y}))
            flaws.push_back("pipe " + std::to_string(p + 1) + " at " + Where(level, level.pipes[p].cell) +
                            " can never release its queue: the character in front of it can never leave");
    }
    return flaws;
}

int RunCheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    // The game's own log, from the runs through the game, would bury the verdict.
    Platform::Log::SetConsoleEnabled(false);
    const bool solve = args.Has("--solve");
    // --solve needs the proofs, so it overrides --quick when both are given.
    const bool findPace = solve || !args.Has("--quick");
    const std::vector<std::string>& names = args.operands;
    bool bad = false, flawed = false;
    for (const std::filesystem::path& file : LevelFiles(names, err, bad)) {
        Content::LoadedLevel level;
        // Caught per file, so an unusable level costs only its own summary and the remaining files
        // are still checked.
        try {
            level = Content::LoadLevelInput(file);
        } catch (const Content::LevelFileReader::Error& e) {
            err << e.what() << '\n';
            bad = true;
            continue;
        }
        out << file.string() << ": " << Summary(level.file);
        std::vector<std::string> findings = FindLevelFlaws(level.file);
        // Must be settled before the pace warning joins `findings`; afterwards, a warning alone
        // would fail the check.
        flawed = flawed || !findings.empty();
        if (findPace) {
            const Session::LevelPace pace = Session::LevelPaceFinder::Find(level, file, PaceOf(args).minGap);
            out << ", " << DescribePace(pace);
            if (const std::optional<std::string> warning = PaceWarning(pace)) findings.push_back(*warning);
            if (solve) {
                // The verdict rests on the first proof, not on the one that won. A level won only
                // at a shorter gap still prints that gap, yet counts as flawed under --solve.
                const Session::LevelProof& proof = pace.First();
                out << "; solver: " << Session::LevelProver::DescribeSearch(proof);
                // A win found by the search is not enough: the plan must also win when played in
                // the game, which `proved` records.
                if (proof.search.outcome == Solver::SolverResult::Outcome::Won)
                    out << (proof.proved
                                ? ", won in the game at " + std::to_string(static_cast<int>(proof.run.endedAt)) + " s"
                                : ", but not in the game: " + proof.run.problem);
                flawed = flawed || !proof.proved;
            }
        }
        out << '\n';
        for (const std::string& finding : findings) out << "  " << file.string() << ": " << finding << '\n';
    }
    // Unusable input outranks flaws: one unreadable file beside one flawed level gives 2.
    return bad ? 2 : flawed ? 1 : 0;
}

}  // namespace OrcaWorks::TrailKnot::App
