// Input given to a command that cannot be used (a folder without levels); its text is the whole message.
#pragma once

#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::App {

class CommandInputError : public Platform::InputError {
public:
    using Platform::InputError::InputError;
};

}  // namespace OrcaWorks::TrailKnot::App
