// Input given to a command that cannot be used (a folder without levels); its text is the whole message.
#pragma once

#include <stdexcept>

namespace OrcaWorks::TrailKnot::App {

class CommandInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace OrcaWorks::TrailKnot::App
