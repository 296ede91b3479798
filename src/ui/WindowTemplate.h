// A template from which the window system makes a window on demand, with the kind of window it makes.
#pragma once

#include <string>

#include "platform/objects/Template.h"

namespace OrcaWorks::UI {

struct WindowTemplate {
    std::string windowType;  // the short class name of the window component at the template's root
    Platform::Template objectTemplate;
};

}  // namespace OrcaWorks::UI
