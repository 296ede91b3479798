// The one flag parser of every command, and the usage and help texts made from a command's declaration.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

class CommandLine {
public:
    static constexpr const char* HELP_FLAG = "--help";  // "-h" too

    CommandLine() = delete;

    // The flags `entry` takes: its own, then --data-dir for a command that boots the game.
    static std::vector<FlagSpec> FlagsOf(const CommandEntry& entry);
    // Checks `words` (what follows the command's name) against `entry`: flags anywhere, each with one value of its
    // kind and range, and as many operands as the command takes. "--help" or "-h" stops the parse and is the only
    // flag set. On a mistake writes "trailknot NAME: what" and the usage line to `err` and returns nothing.
    static std::optional<CommandArgs> Parse(const CommandEntry& entry, const std::vector<std::string>& words,
                                            std::ostream& err);
    // "usage: trailknot route FILE [--max-turns N]"
    static std::string UsageLine(const CommandEntry& entry);
    // The usage line, the summary, the details and one line per flag.
    static void PrintHelp(const CommandEntry& entry, std::ostream& out);
};

}  // namespace OrcaWorks::TrailKnot::App
