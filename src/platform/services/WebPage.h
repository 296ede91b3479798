// Opens web pages (privacy policy, review page) in the user's browser through the opener in use: a logging
// one in headless runs, the desktop's browser in the window game.
#pragma once

#include <memory>
#include <string>

#include "platform/services/IWebPageOpener.h"

namespace OrcaWorks::Platform {

class WebPage {
public:
    // Only absolute http and https addresses without spaces or control characters are handed on, so that an
    // address from a settings file can never start a local program or open a local file; anything else is
    // refused with a warning. False when refused or when the browser did not take it.
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);

    // The opener in use; a LoggedWebPageOpener until one is installed, and again after an engine reset.
    static IWebPageOpener& Opener();
    static void SetOpener(std::unique_ptr<IWebPageOpener> opener);
};

}  // namespace OrcaWorks::Platform
