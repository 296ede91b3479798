/*
 * Splits a command line into a command word, the words after it and two global settings, and holds
 * the usage text. ParseAppOptions makes one pass from left to right: global flags are taken out
 * wherever they stand, the first other word becomes the command, and later words are collected for
 * that command to read. The command is compared with the known names only after the pass, so a
 * mistake in a flag is reported before an unknown command. Each refusal writes one message to err
 * and returns nothing.
 */
#include "commands/AppOptions.h"

#include "commands/ParseNumber.h"

#include <charconv>

namespace OrcaWorks::TrailKnot::App {

// The commands, defaults and limits in this text are typed by hand, so a change to the names or
// limits in ParseAppOptions has to be made here as well.
void PrintUsage(std::ostream& out) {
    out << "Usage: trailknot [COMMAND] [ARGS] [--data-dir DIR] [--seconds S]\n"
           "\n"
           "Commands:\n"
           "  (none)            start the game in a window (the headless demo when there is no display)\n"
           "  play [--content DIR] [--record FILE]\n"
           "                    start the game in a window, with the levels of DIR/levels\n"
           "                    (default: the source tree's content folder); after a level, Space,\n"
           "                    Enter or a click go on, R plays it again; Escape quits; --record\n"
           "                    writes the level played last to FILE as a replay\n"
           "  demo              boot the game headless, run it for a moment, save and exit\n"
           "  route FILE [--max-turns N]\n"
           "                    print the route of every character of a level file or text grid\n"
           "  replay FILE       play a recorded session headless and print its report (JSON)\n"
           "  render FILE [--out PATH] [--at SECONDS] [--width W] [--height H]\n"
           "                    draw the main camera's view of a level or replay SECONDS after ready\n"
           "                    into a PNG (default frame.png, 0 s, 1080 x 1920)\n"
           "  solve LEVEL [--out REPLAY] [--max-states N]\n"
           "                    search the level for a win, play it through the game and write its replay\n"
           "  check LEVEL...|DIR [--solve]\n"
           "                    validate level files and print a summary line for each (with the solver's\n"
           "                    result with --solve)\n"
           "  help, --help, -h  show this text\n"
           "\n"
           "Flags:\n"
           "  --data-dir DIR    keep the save and preferences in DIR (also: TRAILKNOT_DATA_DIR);\n"
           "                    default: $XDG_DATA_HOME/TrailKnot or ~/.local/share/TrailKnot\n"
           "  --seconds S       how long the headless demo runs (default 3, at most 3600)\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& argv, std::ostream& err) {
    AppOptions options;
    bool haveCommand = false;
    // argv must start after the program's own name, or that name would be taken for the command
    // and refused.
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& word = argv[i];
        // Help ends the pass at once and skips the check of the command name, so `nonsense --help`
        // still gives help; a mistake to the left of it is reported first.
        if (word == "--help" || word == "-h") {
            options.command = "help";
            return options;
        }
        if (word == "--data-dir" || word == "--seconds") {
            if (i + 1 >= argv.size()) {
                err << "trailknot: " << word << " needs a value\n";
                return std::nullopt;
            }
            // Moving i on keeps the value from being read again as a word of its own; `word` still
            // refers to the flag.
            const std::string& value = argv[++i];
            if (word == "--data-dir") {
                options.dataDir = value;
            } else if (const auto seconds = ParseNumber(value, 1e-3, 3600.0)) {
                options.seconds = *seconds;
            } else {
                err << "trailknot: --seconds takes a number of seconds above 0 and at most 3600, not '" << value
                    << "'\n";
                return std::nullopt;
            }
            continue;
        }
        if (!haveCommand) {
            if (word.starts_with("-")) {
                err << "trailknot: unknown flag '" << word << "' (see trailknot --help)\n";
                return std::nullopt;
            }
            options.command = word;
            haveCommand = true;
            continue;
        }
        // After the command, other flags are kept unchecked: `route a.txt --max-turns 3` gives the
        // command route and three args.
        options.args.push_back(word);
    }
    // The empty name stands for no command word, which is what an empty command line leaves.
    static const char* const known[] = {"", "demo", "route", "replay", "render", "help", "play", "solve", "check"};
    for (const char* k : known)
        if (options.command == k) return options;
    err << "trailknot: unknown command '" << options.command << "' (see trailknot --help)\n";
    return std::nullopt;
}

}  // namespace OrcaWorks::TrailKnot::App
