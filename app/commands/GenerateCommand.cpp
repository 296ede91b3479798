/*
 * Turns the flags into a checked request and has a generator make levels from it, or measures
 * levels that already exist. When making levels, the flags are parsed and checked against each
 * other first, the folders are prepared next, and one generator is then asked for a level at a
 * time, each written with its replay before the next is sought. When judging, the level files are
 * gathered, judged one after another and summed up by a rank correlation. Bad input leaves as an
 * exception, while the exit status tells whether the run reached its goal.
 */
#include "commands/GenerateCommand.h"

#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands/ExitStatus.h"
#include "commands/ParseNumber.h"
#include "commands/ProgressLine.h"
#include "commands/SolveCommand.h"
#include "content/LevelInput.h"
#include "content/ReplayFileWriter.h"
#include "generator/GeneratedLevelWriter.h"
#include "generator/LevelGenerator.h"
#include "generator/LevelJudge.h"
#include "platform/log/Log.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::App {

namespace {
using Generator::LevelRequest;
using Platform::InputError;
namespace fs = std::filesystem;

// Being noreturn, it lets the callers go on to use a parsed value after the check without another
// branch.
[[noreturn]] void Refuse(const std::string& what) { throw InputError("trailknot generate: " + what); }

// Splits at the first x: "6x7" gives "6" and "7", so 6 columns and 7 rows. Each part has to be one
// whole number in range, so "6x7x2" is refused because "7x2" is not a number, and a text without
// an x leaves both parts empty and is refused too.
void ReadSize(const std::string& text, LevelRequest& request) {
    const std::size_t x = text.find('x');
    const auto width =
        x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(0, x), 3, LevelRequest::MAX_COLUMNS);
    const auto height =
        x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(x + 1), 3, LevelRequest::MAX_ROWS);
    if (!width || !height)
        Refuse("--size must be COLUMNSxROWS with 3 to " + std::to_string(LevelRequest::MAX_COLUMNS) +
               " columns and 3 to " + std::to_string(LevelRequest::MAX_ROWS) + " rows (what fits on the screen), " +
               "like 6x7; got '" + text + "'");
    request.width = *width;
    request.height = *height;
}

// Splits at the first dash, so "20-60" gives 20 and 60. A leading minus leaves an empty first part
// and is refused. Equal ends such as "30-30" pass, but "60-20" does not.
void ReadBand(const std::string& text, LevelRequest& request) {
    const std::size_t dash = text.find('-');
    const auto min = dash == std::string::npos ? std::nullopt : ParseNumber<double>(text.substr(0, dash), 0, 100);
    const auto max = dash == std::string::npos ? std::nullopt : ParseNumber<double>(text.substr(dash + 1), 0, 100);
    if (!min || !max || *min > *max)
        Refuse("--difficulty must be MIN-MAX, two numbers from 0 to 100 with MIN at most MAX, like 20-60; got '" +
               text + "'");
    request.band = {*min, *max};
}

// Starts from the request's own defaults and overwrites what the flags name. The checks at the end
// compare several fields, so they have to stay after the last flag is read.
LevelRequest RequestOf(const CommandArgs& args) {
    LevelRequest request;
    if (const auto size = args.Text("--size")) ReadSize(*size, request);
    if (const auto kind = args.Text("--kind")) {
        if (*kind == "base")
            request.kind = Content::LevelFile::CharacterKind::Base;
        else if (*kind != "snake")
            Refuse("--kind must be 'base' or 'snake'; got '" + *kind + "'");
        else
            request.kind = Content::LevelFile::CharacterKind::Snake;
    }
    request.colours = args.Whole("--colours", request.colours);
    request.groupSize = args.Whole("--group-size", request.groupSize);
    request.groups = args.Whole("--groups", request.groups);
    request.waitingSlots = args.Whole("--waiting", request.waitingSlots);
    request.obstacles.ice = args.Whole("--ice", 0);
    request.obstacles.barrels = args.Whole("--barrels", 0);
    request.obstacles.bombs = args.Whole("--bombs", 0);
    request.obstacles.pipes = args.Whole("--pipes", 0);
    request.obstacles.holes = args.Whole("--holes", 0);
    request.obstacles.drone = args.Has("--drone");
    if (const auto band = args.Text("--difficulty")) ReadBand(*band, request);
    request.timeFactor = args.Number("--time-factor", request.timeFactor);
    // Without the flag the seed is 1 and not a random one, so leaving it out does not vary the
    // levels from run to run.
    request.seed = static_cast<std::uint64_t>(args.Whole("--seed", 1));

    const int cells = request.width * request.height;
    const int groups = request.GroupCount();
    // Applies when a number of groups was asked for; at 0 the count comes from GroupCount and this
    // check is skipped.
    if (request.groups > 0 && groups < request.colours)
        Refuse("--groups " + std::to_string(groups) + " is fewer than the " + std::to_string(request.colours) +
               " colours; every colour needs a group");
    const int characters = groups * request.groupSize;
    const Generator::ObstacleMix& mix = request.obstacles;
    // A pipe counts as two cells, a hole and a character as one each. On 6x7 there are 42 cells:
    // 12 groups of 3 make 36 characters, and 2 holes with 2 pipes bring that to exactly 42, which
    // passes. A third pipe makes 44 and is refused.
    if (mix.holes + 2 * mix.pipes + characters > cells)
        Refuse(std::to_string(characters) + " characters (" + std::to_string(groups) + " groups of " +
               std::to_string(request.groupSize) + "), " + std::to_string(mix.holes) + " holes and " +
               std::to_string(mix.pipes) + " pipes do not fit on " + std::to_string(cells) + " cells");
    // Ice, barrels and bombs are summed against the characters, so no character has to carry two
    // of them. Holes and pipes take cells instead and are left to the check above.
    if (mix.ice + mix.barrels + mix.bombs > characters)
        Refuse("more ice, barrels and bombs (" + std::to_string(mix.ice + mix.barrels + mix.bombs) + ") than " +
               std::to_string(characters) + " characters to carry them");
    return request;
}

// Names are file names without the last extension: "a.json" gives "a", and "a.replay.json" gives
// "a.replay".
std::set<std::string> LevelNamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    return names;
}

// Makes the folder, with its missing parents, when nothing is at the path. The error_code
// overloads keep file system failures from throwing their own exception, so the user gets a
// message that names the flag. A path that is an ordinary file is refused too.
fs::path Folder(const std::string& path, const char* flag) {
    std::error_code error;
    if (!fs::exists(path, error)) fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error)) Refuse(std::string(flag) + " " + path + " is not a folder");
    return path;
}

const char* KindName(Content::LevelFile::CharacterKind kind) {
    return kind == Content::LevelFile::CharacterKind::Snake ? "snake" : "base";
}

int Generate(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    if (!args.Has("--out")) Refuse("--out DIR is required: the folder the level files go to");
    // The request is checked before either folder is made, so a refused one leaves no new folders
    // behind.
    const LevelRequest request = RequestOf(args);
    const fs::path levels = Folder(*args.Text("--out"), "--out");
    // Without --replays the replays go beside the levels; the longer ".replay.json" ending keeps
    // the two files of a level apart.
    const fs::path replays = Folder(args.Text("--replays").value_or(levels.string()), "--replays");
    const int count = args.Whole("--count", 1);
    const int maxCandidates = args.Whole("--max-candidates", 50);
    Generator::LevelGenerator generator(request, levels, LevelNamesIn(levels), PaceOf(args));
    ProgressLine progress("generate", err);
    int made = 0;
    double seconds = 0.0;
    // `made` goes up after a level and its replay are written, so leaving the loop early keeps it
    // below `count`, and that is what turns the status into FAILED.
    for (; made < count; ++made) {
        const std::string which = "level " + std::to_string(made + 1) + " of " + std::to_string(count) + ", ";
        // The limit is given afresh for each level, so it bounds the candidates tried for one
        // level and not for the whole run.
        const std::optional<Generator::GeneratedLevel> level =
            generator.Next(maxCandidates, [&](const std::string& status) { progress(which + status); });
        if (!level) {
            out << "no level within the band after " << maxCandidates << " candidates in a row\n";
            break;
        }
        const fs::path levelPath = levels / (level->file.name + ".json");
        const fs::path replayPath = replays / (level->file.name + ".replay.json");
        Generator::GeneratedLevelWriter::Write(level->file, levelPath);
        Content::ReplayFileWriter::Write(level->replay, replayPath, out);
        seconds += level->seconds;
        const Generator::Difficulty& d = level->difficulty;
        // The shares are fractions, so a winShare of 0.25 prints as 25 %. Precision set on a
        // stream stays until changed, which is why it is set again where the number of decimals
        // differs.
        out << level->file.name << ": " << request.width << "x" << request.height << ' ' << KindName(request.kind)
            << ", difficulty " << std::lround(d.score) << " (" << std::lround(100 * d.winShare) << " % of orders win, "
            << d.states << " positions), won at " << std::fixed << std::setprecision(1) << d.solutionSeconds << " s of "
            << std::setprecision(0) << level->file.timer << " s; " << level->candidates
            << (level->candidates == 1 ? " candidate" : " candidates") << " in " << std::setprecision(1)
            << level->seconds << " s; wrote " << levelPath.string() << " and " << replayPath.string() << '\n';
    }
    out << "made " << made << " of " << count << " levels from " << generator.CandidatesDrawn() << " candidates";
    // Guards the divisions below against zero levels. The fixed notation is still on from the
    // level lines. Candidates of a last, unsuccessful search count towards the average, so 30
    // candidates for 4 levels print as 7.50 per level, while the seconds cover the finished levels
    // alone.
    if (made > 0)
        out << " (" << std::setprecision(2) << static_cast<double>(generator.CandidatesDrawn()) / made << " per level, "
            << std::setprecision(1) << seconds / made << " s per level)";
    out << '\n';
    return made == count ? ExitStatus::OK : ExitStatus::FAILED;
}

// A path that is not a folder is returned as it is, even if it does not exist, and loading it is
// where that shows. In a folder the list file decides which levels and in what order; without one,
// the .json files directly inside are taken.
std::vector<fs::path> LevelsToJudge(const fs::path& path) {
    if (!fs::is_directory(path)) return {path};
    if (fs::exists(path / Content::LevelLoader::LIST_FILE))
        return Content::LevelLoader::ReadList(path / Content::LevelLoader::LIST_FILE);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(path))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps the report the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

int Judge(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const int runs = args.Whole("--bot-runs", Generator::LevelJudge::BOT_RUNS);
    std::vector<double> scores;
    std::vector<double> botWins;
    ProgressLine progress("generate", err);
    // One level that is not proved makes the whole run FAILED, but the levels after it are still
    // judged and printed.
    bool allProved = true;
    for (const fs::path& path : LevelsToJudge(*args.Text("--judge"))) {
        const Content::LoadedLevel level = Content::LoadLevelInput(path);
        const Generator::JudgedLevel judged =
            Generator::LevelJudge::Judge(level, path, runs, [&] { progress("judging " + level.file.name); });
        const Generator::Difficulty& d = judged.difficulty;
        // The widths line the columns up from level to level. A width holds for the next value
        // alone and is repeated, while alignment and precision last until changed.
        out << std::left << std::setw(14) << judged.name << std::right << std::fixed << " gap " << std::setprecision(1)
            << judged.minGap << (judged.proved ? "" : " (not proved)") << "  difficulty " << std::setw(3)
            << std::setprecision(0) << d.score << "  orders won " << std::setw(3) << 100 * d.winShare << " %  bot won "
            << std::setw(3) << 100 * judged.botWinRate << " %  positions " << d.states << "  dead ends " << d.deadEnds
            << "  won at " << std::setprecision(1) << d.solutionSeconds << " s of " << std::setprecision(0) << d.timer
            << " s\n";
        allProved = allProved && judged.proved;
        // The two lists grow together, so the same index means the same level in both; the
        // correlation compares them pair by pair.
        scores.push_back(d.score);
        botWins.push_back(judged.botWinRate);
    }
    out << "rank correlation of the difficulty with the bot's win rate over " << scores.size()
        << " levels: " << std::setprecision(2) << Generator::LevelJudge::RankCorrelation(scores, botWins) << '\n';
    return allProved ? ExitStatus::OK : ExitStatus::FAILED;
}
}  // namespace

int RunGenerateCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    // The game's own log, from the runs through the game, would bury the report.
    Platform::Log::SetConsoleEnabled(false);
    // Judging takes precedence: with both --judge and --out given, no level is made.
    if (args.Has("--judge")) return Judge(args, out, err);
    return Generate(args, out, err);
}

}  // namespace OrcaWorks::TrailKnot::App
