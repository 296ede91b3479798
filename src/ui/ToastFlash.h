// Flashes one line on the toast window, showing the window first when it is not on show yet.
#pragma once

#include <string>

namespace OrcaWorks::TrailKnot::UIs {

void FlashToast(const std::string& message);

}  // namespace OrcaWorks::TrailKnot::UIs
