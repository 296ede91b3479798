/*
 * Turns the process's words into one command run and an exit status. Run picks out the plain game,
 * the version, the help or a command of the table, and parsed arguments go on to RunParsed. There
 * the data directory is settled before the handler starts, since the game reads and writes its
 * save in it, and the engine is quit after the handler. The plain game may go through RunParsed
 * twice, first as play and then as the demo when no window opened.
 */
#include "commands/CommandRunner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>

#include "commands/CommandLine.h"
#include "commands/CommandTable.h"
#include "commands/ExitStatus.h"
#include "commands/PlayCommand.h"
#include "commands/ScratchData.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

using Platform::DataDirectory;

// Read here only to decide whether to test the folder and to word the complaint; the folder itself
// comes from DataDirectory::Get.
constexpr const char* DATA_DIR_VARIABLE = "TRAILKNOT_DATA_DIR";

// What is wrong with the data directory in force (made on the way), or nothing when it can be written.
std::optional<std::string> DataDirectoryProblem() {
    std::string folder;
    try {
        folder = DataDirectory::Get();
    } catch (const std::exception& e) {
        return e.what();
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return folder + " is not a folder";
    // The process id keeps two runs that test the same folder at once from sharing a probe file.
    const std::filesystem::path probe =
        std::filesystem::path(folder) / (".trailknot-write-test-" + std::to_string(::getpid()));
    {
        // Creating a real file shows whether writing works, and the inner block closes it before
        // it is removed.
        std::ofstream file(probe);
        if (!file) return "cannot write in " + folder + ": " + std::strerror(errno);
    }
    // A failed removal is ignored, as the folder has already proved writable.
    std::filesystem::remove(probe, error);
    return std::nullopt;
}

// The player's data directory named by --data-dir or the environment; a message when it cannot be used.
std::optional<std::string> UseNamedDataDirectory(const CommandArgs& args) {
    // The flag beats the environment variable. The override has to be set before the test, which
    // asks DataDirectory for the folder in force.
    if (const std::optional<std::string> dir = args.Text("--data-dir")) {
        DataDirectory::SetOverride(*dir);  // never empty: the flag parser refuses an empty value
        if (const auto problem = DataDirectoryProblem()) return "--data-dir " + *dir + ": " + *problem;
        return std::nullopt;
    }
    const char* variable = std::getenv(DATA_DIR_VARIABLE);
    // With neither the flag nor a non-empty variable, the default folder is used without being
    // tested here.
    if (variable == nullptr || *variable == '\0') return std::nullopt;
    if (const auto problem = DataDirectoryProblem())
        return std::string(DATA_DIR_VARIABLE) + "=" + variable + ": " + *problem;
    return std::nullopt;
}

// An empty value counts as unset, as it does for the data directory variable.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// `trailknot` without a command: the game in a window, or the headless demo where no window can open.
int RunGame(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    // The lookups of "play" and "demo" are dereferenced unchecked, so the table must keep both
    // names.
    const CommandEntry& play = *CommandTable::Find("play");
    const std::optional<CommandArgs> args = CommandLine::Parse(play, words, err);
    if (!args) return ExitStatus::BAD_INPUT;
    // Reached when the help flag follows another flag, as in `trailknot --frames 5 --help`; the
    // general usage is printed, not play's own help.
    if (args->Has(CommandLine::HELP_FLAG)) {
        CommandRunner::PrintUsage(out);
        return ExitStatus::OK;
    }
    const CommandEntry& demo = *CommandTable::Find("demo");
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        err << "trailknot: no display (DISPLAY and WAYLAND_DISPLAY are unset); running the headless demo\n";
        // The arguments were parsed against play's flags and are not parsed again, so the demo's
        // handler can receive flags that its own entry does not declare.
        return CommandRunner::RunParsed(demo, *args, out, err);
    }
    const int status = CommandRunner::RunParsed(play, *args, out, err);
    // Only a missing window leads to the demo; other results of play, failures included, are
    // returned as they are.
    if (status != PLAY_NO_WINDOW) return status;
    err << "trailknot: running the headless demo instead\n";
    Platform::Engine::Reset();  // the window's attempt left a quit engine behind
    return CommandRunner::RunParsed(demo, *args, out, err);
}

std::string VersionText() { return std::string("trailknot ") + TRAILKNOT_VERSION; }

}  // namespace

int CommandRunner::RunParsed(const CommandEntry& entry, const CommandArgs& args, std::ostream& out, std::ostream& err) {
    // Declared outside the branches so that the scratch data outlives both the handler and the
    // engine's quit at the end.
    std::optional<ScratchData> scratch;
    if (entry.bootsGame) {
        // An explicit --data-dir wins over scratch data. Without it a scratch command never looks
        // at the environment variable, so a bad value there cannot stop it.
        if (entry.scratchData && !args.Has("--data-dir")) {
            try {
                scratch.emplace(entry.name);
            } catch (const std::runtime_error& e) {
                err << "trailknot " << entry.name << ": " << e.what() << '\n';
                return ExitStatus::FAILED;
            }
        } else if (const std::optional<std::string> problem = UseNamedDataDirectory(args)) {
            err << "trailknot " << entry.name << ": " << *problem << '\n';
            return ExitStatus::BAD_INPUT;
        }
    }
    // Starts as a failure, so the general catch clause only has to write its message. The
    // InputError clause must stay ahead of that one, because the first matching clause is taken.
    int status = ExitStatus::FAILED;
    try {
        status = entry.handler(args, out, err);
    } catch (const Platform::InputError& e) {
        // The readers' errors and the commands' own: input that cannot be used, whose message names it.
        err << e.what() << '\n';
        status = ExitStatus::BAD_INPUT;
    } catch (const std::exception& e) {
        err << "trailknot " << entry.name << ": " << e.what() << '\n';
    }
    // Ends the run as the game ends: routines and tasks still waiting are freed with their frames.
    if (entry.bootsGame) Platform::Engine::Current().Quit();
    return status;
}

int CommandRunner::Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    // A leading dash means flags for the plain game, so `trailknot --frames 60` plays, while help
    // and version flags fall through to the code below.
    if (words.empty() || (words[0].starts_with('-') && words[0] != CommandLine::HELP_FLAG && words[0] != "-h" &&
                          words[0] != "--version"))
        return RunGame(words, out, err);
    const std::string& first = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (first == "--version") {
        if (!rest.empty()) {
            err << "trailknot: --version takes nothing more, got '" << rest[0] << "'\n";
            return ExitStatus::BAD_INPUT;
        }
        out << VersionText() << '\n';
        return ExitStatus::OK;
    }
    // The word "help" is handled before the table is searched, as the table has no such entry.
    if (first == CommandLine::HELP_FLAG || first == "-h" || first == "help") {
        if (rest.empty()) {
            PrintUsage(out);
            return ExitStatus::OK;
        }
        const CommandEntry* entry = rest.size() == 1 ? CommandTable::Find(rest[0]) : nullptr;
        if (entry == nullptr) {
            err << "trailknot help: no command '" << rest[0] << "' (see trailknot --help)\n";
            return ExitStatus::BAD_INPUT;
        }
        CommandLine::PrintHelp(*entry, out);
        return ExitStatus::OK;
    }
    const CommandEntry* entry = CommandTable::Find(first);
    if (entry == nullptr) {
        err << "trailknot: unknown command '" << first << "' (see trailknot --help)\n";
        return ExitStatus::BAD_INPUT;
    }
    const std::optional<CommandArgs> args = CommandLine::Parse(*entry, rest, err);
    if (!args) return ExitStatus::BAD_INPUT;
    // Must be tested before the run: a help request parses successfully, and the handler would
    // otherwise start.
    if (args->Has(CommandLine::HELP_FLAG)) {
        CommandLine::PrintHelp(*entry, out);
        return ExitStatus::OK;
    }
    // A handler's status comes back unchanged, so PLAY_NO_WINDOW can arrive here and has to be
    // turned into a real exit status.
    const int status = RunParsed(*entry, *args, out, err);
    // Only the game without a command falls back to the demo; `play` asked for a window and failed.
    return status == PLAY_NO_WINDOW ? ExitStatus::FAILED : status;
}

// Names are padded so that the summaries line up in column 12: two spaces and a field of 10. A
// width holds for one item only and is set again each time, whereas std::left stays on the stream
// until std::right ends it. A command name of 10 or more letters would run into its summary.
void CommandRunner::PrintUsage(std::ostream& out) {
    out << VersionText() << ": a puzzle game and its tools\n\n"
        << "Usage: trailknot [COMMAND] [FLAGS]\n\nCommands:\n"
        << std::left << std::setw(12) << "  (none)"
        << "start the game in a window (the headless demo when there is no display); takes play's flags\n";
    for (const CommandEntry& entry : CommandTable::All())
        out << "  " << std::setw(10) << entry.name << entry.summary << '\n';
    out << "  " << std::setw(10) << "help"
        << "show this text; `help COMMAND` shows a command's flags\n"
        << std::right << "\nEvery command takes --help. Exit status: 0 done, 1 the run failed, 2 bad input.\n"
        << "trailknot --version prints the version.\n";
}

}  // namespace OrcaWorks::TrailKnot::App
