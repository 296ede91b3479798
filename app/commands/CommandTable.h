// Every command of the executable, declared once. A new command is one entry here and a handler file.
#pragma once

#include <string_view>
#include <vector>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

class CommandTable {
public:
    CommandTable() = delete;

    // In the order the usage text lists them.
    static const std::vector<CommandEntry>& All();
    // The command called `name`, or nullptr.
    static const CommandEntry* Find(std::string_view name);
};

}  // namespace OrcaWorks::TrailKnot::App
