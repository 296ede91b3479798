// Input that cannot be used: a file, a path or a command-line value whose message names it and what is wrong.
// Every reader's and writer's refusal derives from it, so that the command line answers all of them alike.
#pragma once

#include <stdexcept>

namespace OrcaWorks::Platform {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace OrcaWorks::Platform
