// trailknot: the game and its sub-commands.
#include <iostream>
#include <string>
#include <vector>

#include "commands/AppOptions.h"
#include "commands/HeadlessBoot.h"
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
    return RunHeadlessBoot(options->seconds, std::cout);
}
