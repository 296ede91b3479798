// Runs the executable's command line: picks the command from the table, parses its flags, prepares the data
// directory, runs the handler, reports what it threw and ends the game's run.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

class CommandRunner {
public:
    CommandRunner() = delete;

    // `words` are the process's arguments without its name. No words, or only flags, start the game in a window
    // (the headless demo where none can open). "--help", "-h" and "help [COMMAND]" print the usage or a command's
    // help, "--version" the version. Returns the process's ExitStatus; a command that cannot run because its
    // flags, words, files or data directory are wrong returns BAD_INPUT with the reason on `err`.
    static int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
    // Runs `entry` with `args` already parsed. A game command gets the data directory of --data-dir (refused when
    // it cannot be made or written) or scratch data when the command keeps the save out of it, and the engine is
    // quit after the handler, so every routine still waiting is freed. A reader's error thrown by the handler is
    // written to `err` as BAD_INPUT; any other exception as FAILED.
    static int RunParsed(const CommandEntry& entry, const CommandArgs& args, std::ostream& out, std::ostream& err);
    static void PrintUsage(std::ostream& out);
};

}  // namespace OrcaWorks::TrailKnot::App
