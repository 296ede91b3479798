/*
 * Holds the commands as one constant list of data and finds an entry by name. The runner takes the
 * handler and the data directory rules from an entry, while the flag parser and the help text work
 * from its flags and wording, so a command is added or changed here without touching the parser.
 * The order of the list is the order of the usage text. The list is built once and not altered
 * afterwards, which is why pointers to its entries can be handed out freely.
 */
#include "commands/CommandTable.h"

#include <algorithm>

#include "commands/CheckCommand.h"
#include "commands/DemoCommand.h"
#include "commands/GenerateCommand.h"
#include "commands/PlayCommand.h"
#include "commands/RenderCommand.h"
#include "commands/ReplayCommand.h"
#include "commands/RouteCommand.h"
#include "commands/SolveCommand.h"
#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::App {

namespace {
using Kind = FlagSpec::Kind;
}

// Builds the list on the first call and returns the same object from then on, so callers need no
// set-up step. Designated initialisers must follow the field order of CommandEntry, and a field
// left out takes its default. That default matters for the data directory: route leaves out
// `bootsGame` and gets neither a directory nor an engine quit; demo sets only `bootsGame` and
// works on the player's data; replay sets `scratchData` as well and leaves the player's save alone
// unless --data-dir is given.
const std::vector<CommandEntry>& CommandTable::All() {
    // A flag's row is positional: name, kind, value name, help, then the lowest and highest value,
    // both included. A Whole or Number flag needs its bounds, because leaving them out means 0 to
    // 0. The largest bound, 2'000'000'000 for --seed, still fits the 32-bit int that
    // CommandArgs::Whole returns. Text values such as --size and --difficulty are checked only for
    // being non-empty, so their form is left to the handler. Defaults named in help texts are just
    // words; the handler supplies the real fallback, and the two must be changed together.
    static const std::vector<CommandEntry> commands = {
        {
            .name = "play",
            .summary = "play the levels in a window, one after another",
            .operand = nullptr,
            .flags = {{"--content", Kind::Text, "DIR", "play the levels of DIR/levels; default the shipped content"},
                      {"--frames", Kind::Whole, "N", "quit after N frames", 1, 1'000'000},
                      {"--screenshot", Kind::Text, "PATH",
                       "write the last frame shown to PATH as a PNG (- for the standard output)"},
                      {"--record", Kind::Text, "FILE", "write the level played last to FILE as a replay"},
                      {"--timings", Kind::Switch, nullptr,
                       "print how long each step of the start took, to the first picture shown"}},
            .handler = RunPlayCommand,
            .bootsGame = true,
            .details =
                "The opening bar and the main menu come first; Play (or Space, Enter) starts the level behind the\n"
                "loading curtain. The won screen's Next and the failed screen's Try again load the next or the\n"
                "same level; R restarts. Escape quits (the game saves when it quits or loses focus).",
        },
        {
            .name = "demo",
            .summary = "boot the game headless, play a shipped replay, save, and print a summary (JSON)",
            .operand = nullptr,
            .flags = {{"--replay", Kind::Text, "FILE",
                       "the replay to play; default the tour from the main menu through a won level"},
                      {"--seconds", Kind::Number, "S", "play at most S seconds after the level is ready", 0.001, 3600}},
            .handler = RunDemoCommand,
            .bootsGame = true,
        },
        {
            .name = "route",
            .summary = "print the route of every character of a level file or text grid (JSON lines)",
            .operand = "FILE",
            .flags = {{"--max-turns", Kind::Whole, "N", "the most turns a route may take; default 10", 0, 100}},
            .handler = RunRouteCommand,
            .details = "FILE is a level file (its first character is '{') or a text grid: rows top first, '.' empty,\n"
                       "'#' not walkable, '0'-'9' a character. One line per character, y = 0 the bottom row:\n"
                       "{\"cell\":[x,y],\"route\":[[x,y],...]} or {\"cell\":[x,y],\"route\":null}.",
        },
        {
            .name = "replay",
            .summary = "play a recorded session headless and print its report (JSON)",
            .operand = "FILE",
            .flags = {},
            .handler = RunReplayCommand,
            .bootsGame = true,
            .scratchData = true,
            .details = "The replay's level path is relative to the replay file. Without --data-dir the run keeps its\n"
                       "save in a scratch folder and never touches the player's.",
        },
        {
            .name = "render",
            .summary = "draw the main camera's view of a level or replay into a PNG",
            .operand = "FILE",
            .flags = {{"--out", Kind::Text, "PATH", "the PNG to write (- for the standard output); default frame.png"},
                      {"--at", Kind::Number, "SECONDS", "the moment after ready to draw; default 0", 0,
                       Session::ReplayRunner::MAX_SECONDS},
                      {"--width", Kind::Whole, "W", "the picture's width in pixels; default 1080", 1, 4096},
                      {"--height", Kind::Whole, "H", "the picture's height in pixels; default 1920", 1, 4096}},
            .handler = RunRenderCommand,
            .bootsGame = true,
            .scratchData = true,
            .details = "FILE is a replay when its name ends in .replay.json, otherwise a level played without taps.\n"
                       "Without --data-dir the run keeps its save in a scratch folder.",
        },
        {
            .name = "solve",
            .summary = "search a level for a win, play it through the game and write its replay",
            .operand = "LEVEL",
            .flags = {{"--out", Kind::Text, "REPLAY",
                       "write the winning replay (or the run that did not win) here (- for the standard output)"},
                      {"--max-states", Kind::Whole, "N",
                       "give up after examining N positions, the drone's replans included", 1, 1'000'000'000},
                      {"--min-gap", Kind::Number, "S", "the least time between two taps; default 0.5", 0, 60}},
            .handler = RunSolveCommand,
            .bootsGame = true,
            .scratchData = true,
            .details = "Exit status 1 when the level is not proved winnable. Progress goes to the error stream.",
        },
        {
            .name = "check",
            .summary = "validate level files and print a summary line for each",
            .operand = "LEVEL",
            .manyOperands = true,
            .flags = {{"--solve", Kind::Switch, nullptr, "also give the solver's verdict on each level"},
                      {"--min-gap", Kind::Number, "S",
                       "the time between two taps to prove each level at first; default 0.5", 0, 60},
                      {"--quick", Kind::Switch, nullptr,
                       "read and sum up only: no proof, no tap gap (unless --solve)"}},
            .handler = RunCheckCommand,
            .bootsGame = true,
            .scratchData = true,
            .details =
                "LEVEL may be a folder: its .json files by name. Each level is proved at --min-gap between\n"
                "taps, then at ever shorter gaps until it is won; its line gives the winning plan's shortest gap\n"
                "between taps, with a warning below it when that is under 0.45 s (a warning alone does not fail\n"
                "the check). Exit status 1 when a level has a flaw or, with --solve, is not proved winnable at\n"
                "--min-gap; 2 when a file cannot be used.",
        },
        {
            .name = "generate",
            .summary = "make levels for a request, each proved winnable at the human pace with its replay",
            .operand = nullptr,
            .flags = {{"--out", Kind::Text, "DIR", "the folder the level files go to (made if missing)"},
                      {"--replays", Kind::Text, "DIR", "the folder their winning replays go to; default --out"},
                      {"--count", Kind::Whole, "N", "how many levels to make; default 1", 1, 1000},
                      {"--size", Kind::Text, "WxH", "the board's columns and rows, at most 11x12; default 6x7"},
                      {"--kind", Kind::Text, "KIND", "base or snake; default snake"},
                      {"--colours", Kind::Whole, "N", "character colours; default 3", 1, 5},
                      {"--group-size", Kind::Whole, "N", "slots of each target group; default 3", 1, 5},
                      {"--groups", Kind::Whole, "N", "target groups; default as many as fill half the board", 1, 100},
                      {"--waiting", Kind::Whole, "N", "waiting slots; default 5", 1, 20},
                      {"--ice", Kind::Whole, "N", "characters under ice", 0, 100},
                      {"--barrels", Kind::Whole, "N", "characters in barrels", 0, 100},
                      {"--bombs", Kind::Whole, "N", "characters carrying a bomb", 0, 100},
                      {"--pipes", Kind::Whole, "N", "pipes, each releasing 1 to 3 characters", 0, 10},
                      {"--holes", Kind::Whole, "N", "cells no route crosses", 0, 100},
                      {"--drone", Kind::Switch, nullptr, "a drone cages a character after moves"},
                      {"--difficulty", Kind::Text, "MIN-MAX", "keep levels whose difficulty (0-100) is in the band"},
                      {"--time-factor", Kind::Number, "X",
                       "the time limit over the human-paced replay's time; default 2", 1, 20},
                      {"--seed", Kind::Whole, "N", "the same seed makes the same levels; default 1", 0, 2'000'000'000},
                      {"--min-gap", Kind::Number, "S", "the least time between two taps; default 0.5", 0, 60},
                      {"--max-candidates", Kind::Whole, "N", "give up after N rejected candidates in a row; default 50",
                       1, 100'000},
                      {"--judge", Kind::Text, "PATH",
                       "judge a level, or a folder's levels (its list's order), instead of making levels"},
                      {"--bot-runs", Kind::Whole, "N", "with --judge, the bot's runs per level; default 40", 1,
                       10'000}},
            .handler = RunGenerateCommand,
            .bootsGame = true,
            .scratchData = true,
            .details = "Writes DIR/NAME.json and NAME.replay.json for each level, under a name no level of DIR has.\n"
                       "With --judge prints each level's difficulty beside the share of the random human-paced bot's\n"
                       "runs that win, and their rank correlation. Exit status 1 when the candidates ran out first.",
        },
    };
    // Returned by reference to the static object, which lives until the process ends. Entries for
    // commands that boot the game do not list --data-dir, since CommandLine::FlagsOf adds it to
    // them.
    return commands;
}

// Returns the entry whose whole name equals `name`, case included, or null when there is none.
// "solve" finds its entry, but "sol", "Solve" and an empty word give null, and so does "help",
// which the runner answers itself. The caller does not own the result and must test it for null
// unless the name is known to be in the table, as the plain game assumes for "play" and "demo".
const CommandEntry* CommandTable::Find(std::string_view name) {
    // Bound as a reference on purpose: a copy would be destroyed on return, and the pointer given
    // back would point into freed memory.
    const std::vector<CommandEntry>& commands = All();
    // A linear search is enough for so short a list. With a string_view on one side, the
    // comparison is of characters and not of pointer addresses. Names are expected to be unique:
    // of two entries with the same name only the first could ever be reached, though the usage
    // text would list both.
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CommandEntry& c) { return name == c.name; });
    // The end iterator must not be dereferenced, so a missing name is turned into null first.
    // Otherwise `&*found` makes a plain pointer to the entry inside the static list, which stays
    // valid because the list never grows or moves after it is built.
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace OrcaWorks::TrailKnot::App
