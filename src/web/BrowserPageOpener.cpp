#include "web/BrowserPageOpener.h"

#include <emscripten.h>

#include "platform/log/Log.h"
#include "platform/services/WebPage.h"

namespace OrcaWorks::Web {

bool BrowserPageOpener::Open(const std::string& url) {
    // WebPage hands on web addresses only; the opener checks again, as it writes the address into script.
    if (!Platform::WebPage::IsWebAddress(url)) return false;
    // The new tab gets no handle on the game's page ("noopener"), and so the call returns none to check.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    Platform::Log::Info("Opened web page: " + url);
    return true;
}

}  // namespace OrcaWorks::Web
