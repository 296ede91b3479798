#include "web/BrowserPageOpener.h"

#include <emscripten.h>

#include "platform/log/Log.h"
#include "platform/services/WebPage.h"

namespace OrcaWorks::Web {

namespace {

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

bool BrowserPageOpener::Open(const std::string& url) {
    // WebPage hands on web addresses only; the opener checks again, as it writes the address into script.
    if (!Platform::WebPage::IsWebAddress(url)) return false;
    // The new tab gets no handle on the game's page ("noopener"), and so the call returns none to check.
    OpenInNewTab(url.c_str());
    Platform::Log::Info("Opened web page: " + url);
    return true;
}

}  // namespace OrcaWorks::Web
