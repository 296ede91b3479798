// trailknot: the game and its sub-commands.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands/AppOptions.h"
#include "commands/HeadlessBoot.h"
#include "commands/PlayCommand.h"
#include "commands/RenderCommand.h"
#include "commands/ReplayCommand.h"
#include "commands/RouteCommand.h"
#include "commands/CheckCommand.h"
#include "commands/SolveCommand.h"
#include "platform/storage/DataDirectory.h"

using namespace OrcaWorks::TrailKnot::App;

namespace {
using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Replays and renders never touch the player's save unless a data directory is named.
int RunWithScratchData(Command command, const AppOptions& options) {
    if (options.dataDir) return command(options.args, std::cout, std::cerr);
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("trailknot-" + options.command + "-" + std::to_string(::getpid()));
    OrcaWorks::Platform::DataDirectory::SetOverride(scratch.string());
    const int status = command(options.args, std::cout, std::cerr);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The game in a window. `trailknot` on its own runs the headless demo where no window can open; `trailknot play`
// fails there instead.
int RunGame(const AppOptions& options) {
    const bool demoWithoutWindow = options.command.empty();
    if (demoWithoutWindow && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        std::cerr << "trailknot: no display (DISPLAY and WAYLAND_DISPLAY are unset); running the headless demo\n";
        return RunHeadlessBoot(options.seconds, std::cout);
    }
    const int status = RunPlayCommand(options.args, std::cout, std::cerr);
    if (status != PLAY_NO_WINDOW) return status;
    if (!demoWithoutWindow) return 1;
    std::cerr << "trailknot: running the headless demo instead\n";
    return RunHeadlessBoot(options.seconds, std::cout);
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto options = ParseAppOptions(words, std::cerr);
    if (!options) return 2;
    if (options->command == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    if (options->dataDir) OrcaWorks::Platform::DataDirectory::SetOverride(*options->dataDir);
    if (options->command == "route") return RunRouteCommand(options->args, std::cout, std::cerr);
    if (options->command == "replay") return RunWithScratchData(RunReplayCommand, *options);
    if (options->command == "render") return RunWithScratchData(RunRenderCommand, *options);
    if (options->command == "solve") return RunWithScratchData(RunSolveCommand, *options);
    if (options->command == "check") return RunWithScratchData(RunCheckCommand, *options);
    if (options->command == "demo") return RunHeadlessBoot(options->seconds, std::cout);
    return RunGame(*options);
}
