// Shows a web page in the user's browser.
#pragma once

#include <string>

namespace OrcaWorks::Platform {

class IWebPageOpener {
public:
    virtual ~IWebPageOpener() = default;
    // False when the page could not be handed to a browser.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace OrcaWorks::Platform
