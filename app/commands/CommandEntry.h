// How a command is declared: its name, what it does, its flags with their types and ranges, and its handler.
// The usage text, the help, the flag parser and the exit statuses all follow from these declarations.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

struct FlagSpec {
    enum class Kind {
        Text,    // a non-empty word (a path, a name)
        Whole,   // a whole number in [min, max]
        Number,  // a number in [min, max]
        Switch,  // no value: on when given
    };

    const char* name;  // "--max-turns"
    Kind kind;
    const char* valueName;  // "N", "DIR", "SECONDS"; nullptr for a switch
    const char* help;       // one line
    double min = 0.0;
    double max = 0.0;
};

// A command line after the flag parser has checked it: every value is of its flag's kind and in its range.
class CommandArgs {
public:
    // The words that are not flags, in order.
    std::vector<std::string> operands;

    bool Has(const std::string& flag) const { return values.contains(flag); }
    std::optional<std::string> Text(const std::string& flag) const;
    int Whole(const std::string& flag, int fallback) const;
    double Number(const std::string& flag, double fallback) const;

    void Set(const std::string& flag, std::string value) { values[flag] = std::move(value); }

private:
    std::map<std::string, std::string> values;
};

// Writes what it printed to `out`, its complaints to `err`, and returns an ExitStatus. A handler may throw a
// reader's error for input that cannot be used; the command runner reports it.
using CommandHandler = int (*)(const CommandArgs& args, std::ostream& out, std::ostream& err);

struct CommandEntry {
    const char* name;
    const char* summary;        // one line for the usage text
    const char* operand;        // "FILE", or nullptr for a command that takes no words besides its flags
    bool manyOperands = false;  // one or more operands rather than exactly one
    std::vector<FlagSpec> flags;
    CommandHandler handler;
    // Boots the game and so reads and writes a save: takes --data-dir, and without it runs on scratch data when
    // `scratchData` is set (a replay or a picture never touches the player's save).
    bool bootsGame = false;
    bool scratchData = false;
    const char* details = nullptr;  // further lines for the command's own help
};

}  // namespace OrcaWorks::TrailKnot::App
