// trailknot: the game and its sub-commands, declared in commands/CommandTable.cpp.
#include <iostream>
#include <string>
#include <vector>

#include "commands/CommandRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return OrcaWorks::TrailKnot::App::CommandRunner::Run(words, std::cout, std::cerr);
}
