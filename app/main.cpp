// trailknot: the game and its sub-commands.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands/AppOptions.h"
#include "commands/HeadlessBoot.h"
#include "commands/ReplayCommand.h"
#include "commands/RouteCommand.h"
#include "platform/storage/DataDirectory.h"

using namespace OrcaWorks::TrailKnot::App;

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
    if (options->command == "replay") {
        // A replay never touches the player's save unless a data directory is named.
        if (options->dataDir) return RunReplayCommand(options->args, std::cout, std::cerr);
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / ("trailknot-replay-" + std::to_string(::getpid()));
        OrcaWorks::Platform::DataDirectory::SetOverride(scratch.string());
        const int status = RunReplayCommand(options->args, std::cout, std::cerr);
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        return status;
    }
    return RunHeadlessBoot(options->seconds, std::cout);
}
