// Options shared by every sub-command of the executable, parsed from the command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

struct AppOptions {
    std::string command;             // "" (play), "demo", "route", "replay", "help"
    std::vector<std::string> args;   // what follows the command word
    std::optional<std::string> dataDir;
    double seconds = 3.0;            // how long the headless demo runs
};

// Reads global flags (anywhere before or after the command word) and the command; on a mistake returns
// nothing after writing a message to `err`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& argv, std::ostream& err);

void PrintUsage(std::ostream& out);

}  // namespace OrcaWorks::TrailKnot::App
