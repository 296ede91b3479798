#include "commands/CommandTable.h"

#include <algorithm>

#include "commands/CheckCommand.h"
#include "commands/DemoCommand.h"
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

const std::vector<CommandEntry>& CommandTable::All() {
    static const std::vector<CommandEntry> commands = {
        {
            .name = "play",
            .summary = "play the levels in a window, one after another",
            .operand = nullptr,
            .flags = {{"--content", Kind::Text, "DIR", "play the levels of DIR/levels; default the shipped content"},
                      {"--frames", Kind::Whole, "N", "quit after N frames", 1, 1'000'000},
                      {"--screenshot", Kind::Text, "PATH",
                       "write the last frame shown to PATH as a PNG (- for the standard output)"},
                      {"--record", Kind::Text, "FILE", "write the level played last to FILE as a replay"}},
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
                      {"--max-states", Kind::Whole, "N", "give up after examining N positions", 1, 1'000'000'000},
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
    };
    return commands;
}

const CommandEntry* CommandTable::Find(std::string_view name) {
    const std::vector<CommandEntry>& commands = All();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CommandEntry& c) { return name == c.name; });
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace OrcaWorks::TrailKnot::App
