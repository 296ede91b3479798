// Opens the settings' web addresses in a new tab of the player's browser. Only http and https addresses are
// opened: a "javascript:" address from the product settings must not run script in the game's page.
#pragma once

#include "platform/services/IWebPageOpener.h"

namespace OrcaWorks::Web {

class BrowserPageOpener : public Platform::IWebPageOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace OrcaWorks::Web
