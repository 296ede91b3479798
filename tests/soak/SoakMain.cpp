// trailknot_soak: plays every shipped replay and a random-tapping bot on every shipped level, round after round in
// one process, and reports crashes, changed results and memory or time that grows. Exit status 0 when nothing
// was found, 1 with findings, 2 for bad flags or unreadable content.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "BotPlayer.h"
#include "FreshStart.h"
#include "GrowthCheck.h"
#include "MemoryProbe.h"
#include "ReplaySoak.h"
#include "SoakFindings.h"
#include "commands/ParseNumber.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/log/Log.h"

using namespace OrcaWorks::TrailKnot;
using Soak::SoakFindings;

namespace {

struct Options {
    int rounds = 10;
    std::uint64_t seed = 1;
    double botSeconds = 40.0;
    std::filesystem::path content = TRAILKNOT_CONTENT_DIR;
};

void PrintUsage(std::ostream& out) {
    out << "Usage: trailknot_soak [--rounds N] [--seed S] [--bot-seconds S] [--content DIR]\n"
           "  --rounds N        rounds to play, 1 to 100000 (default 10)\n"
           "  --seed S          seed of the first round's bot; round r uses S + r - 1 (default 1)\n"
           "  --bot-seconds S   game seconds the bot may spend on one level, 1 to 600 (default 40)\n"
           "  --content DIR     the content folder with levels/ and replays/ (default: the source tree's)\n"
           "A round plays every replay of DIR/replays and the bot on every level of DIR/levels.\n"
           "Exit status: 0 nothing found, 1 findings, 2 bad flags or unreadable content.\n";
}

// Walks the words as pairs of flag and value. An empty result means the complaint has already gone
// to stderr, so main only adds the usage text and exits with 2. A flag given twice is accepted and
// its last value wins.
std::optional<Options> ParseOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& flag = words[i];
        // Comes before the value check because help takes no value. It ends the process here with
        // status 0, before any content is read.
        if (flag == "--help" || flag == "-h") {
            PrintUsage(std::cout);
            std::exit(0);
        }
        // A last word has no value to go with it: "--rounds" is told that it needs one, "fast"
        // that it is not a flag.
        if (i + 1 >= words.size()) {
            std::cerr << "trailknot_soak: " << flag << (flag.starts_with("--") ? " needs a value" : " is not a flag")
                      << "\n";
            return std::nullopt;
        }
        // Steps past the value, so the loop's own increment lands on the next flag.
        const std::string& value = words[++i];
        bool valid = true;
        if (flag == "--rounds") {
            const auto n = App::ParseNumber<int>(value, 1, 100000);
            valid = n.has_value();
            if (valid) options.rounds = *n;
        } else if (flag == "--seed") {
            const auto n = App::ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
            valid = n.has_value();
            if (valid) options.seed = *n;
        } else if (flag == "--bot-seconds") {
            const auto n = App::ParseNumber<double>(value, 1.0, 600.0);
            valid = n.has_value();
            if (valid) options.botSeconds = *n;
        } else if (flag == "--content") {
            options.content = value;
        } else {
            std::cerr << "trailknot_soak: unknown flag " << flag << "\n";
            return std::nullopt;
        }
        if (!valid) {
            std::cerr << "trailknot_soak: " << flag << " does not take '" << value << "'\n";
            return std::nullopt;
        }
    }
    return options;
}

// Parallel lists: names[i] belongs to data[i]. The bot is given both, so they must grow together.
struct ShippedLevels {
    std::vector<std::shared_ptr<OrcaWorks::Systems::LevelData>> data;
    std::vector<std::string> names;
};

// Nothing is caught here: a missing folder makes the iterator throw, and main turns that into exit
// status 2.
ShippedLevels LoadLevels(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    // Directory order is unspecified; sorting hands the bot the same list on every run.
    std::sort(paths.begin(), paths.end());
    ShippedLevels levels;
    for (const std::filesystem::path& path : paths) {
        levels.data.push_back(Content::LevelLoader::Load(path).data);
        levels.names.push_back(path.stem().string());
    }
    return levels;
}

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }
// Processor time of the whole process, so waiting for other programs does not count. Only the
// difference of two readings is used.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

// Parses the flags, loads the content, plays the rounds and then judges the growth. Loading comes
// before the loop, so the content weighs on every round's memory figures alike instead of showing
// up as growth.
int main(int argc, char** argv) {
    const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        PrintUsage(std::cerr);
        return 2;
    }
    OrcaWorks::Platform::Log::SetConsoleEnabled(false);

    // Empty until the try block, because the constructor reads files and can throw; emplace builds
    // it where the catch can report the error.
    std::optional<Soak::ReplaySoak> replays;
    ShippedLevels levels;
    try {
        replays.emplace(options->content / "replays");
        levels = LoadLevels(options->content / "levels");
    } catch (const std::exception& e) {
        std::cerr << "trailknot_soak: " << e.what() << "\n";
        return 2;
    }
    // With nothing to play, every round would pass without testing anything, so an empty folder
    // ends the run like an unreadable one.
    if (replays->Count() == 0 || levels.data.empty()) {
        std::cerr << "trailknot_soak: " << options->content.string() << " has no replays or no levels\n";
        return 2;
    }
    std::cout << "soak: " << options->rounds << " rounds of " << replays->Count() << " replays and the bot on "
              << levels.data.size() << " levels (" << options->botSeconds << " s each at most)" << std::endl;

    SoakFindings findings;
    Soak::GrowthCheck growth;
    Soak::BotPlayer bot(levels.data, levels.names, options->botSeconds);
    // The process id gives two soaks running at once different folders.
    Soak::FreshStart start(std::filesystem::temp_directory_path() / ("trailknot-soak-" + std::to_string(::getpid())));
    const auto began = std::chrono::steady_clock::now();
    // The format sticks to std::cout from here on. The opening line above is printed before it and
    // shows the default as 40 s, not 40.00.
    std::cout << std::fixed << std::setprecision(2);
    for (int round = 1; round <= options->rounds; ++round) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        const long long framesBefore = start.FramesRun();
        const std::size_t same = replays->PlayRound(round, start, findings);
        // The replays get a fresh start each, while the bot plays all its levels within this
        // single one.
        start.Begin();
        // Round 1 uses the seed as given; with --seed 7, round 3 uses 9. The unsigned sum wraps to
        // 0 past the largest seed.
        const std::uint64_t seed = options->seed + static_cast<std::uint64_t>(round - 1);
        const Soak::BotPlayer::Tally tally = bot.PlayAll(round, seed, findings);
        start.End();
        const double cpu = CpuSeconds() - cpuStart;
        const long long frames = start.FramesRun() - framesBefore;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Memory is read after End(), once the bot's game is closed. If no frame ran, max() makes
        // the divisor 1 instead of 0.
        const Soak::GrowthCheck::Round figures{cpu / static_cast<double>(std::max(frames, 1LL)),
                                               Soak::MemoryProbe::LiveHeapBytes(), Soak::MemoryProbe::ResidentBytes()};
        growth.Add(figures);
        std::cout << "round " << round << "/" << options->rounds << ": replays " << same << "/" << replays->Count()
                  << " as recorded; bot (seed " << seed << ") " << tally.won << " won, " << tally.failed << " failed, "
                  << tally.unfinished << " unfinished, " << tally.taps << " taps, " << tally.moves << " moves; "
                  << frames << " frames in " << wall << " s (cpu " << cpu << " s, " << figures.cpuSecondsPerFrame * 1e6
                  << " us a frame); heap " << MiB(figures.heapBytes) << " MiB, rss " << MiB(figures.residentBytes)
                  << " MiB" << std::endl;
    }
    // Needs the whole series, so it runs after the last round. It must come before the summary and
    // the return, which count its findings.
    growth.Judge(Soak::MemoryProbe::ResidentSetIsMeaningful(), findings);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "soak: " << options->rounds << " rounds in " << total << " s (" << total / options->rounds
              << " s a round); heap " << growth.HeapGrowthPerRound() / 1024 << " KiB a round, rss "
              << growth.ResidentGrowthPerRound() / 1024 << " KiB a round"
              << (Soak::MemoryProbe::ResidentSetIsMeaningful() ? "" : " (not judged under the address sanitizer)")
              << "; " << findings.Count() << " findings" << std::endl;
    return findings.Empty() ? 0 : 1;
}
