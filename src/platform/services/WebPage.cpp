/*
 * Checks an address, passes it to the opener held in the running engine's state, and logs a
 * warning when either step fails. Installing an opener destroys the one before it, so a reference
 * from Opener() does not outlive its replacement.
 */
#include "platform/services/WebPage.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/LoggedWebPageOpener.h"

namespace OrcaWorks::Platform {

namespace {
struct InstalledOpener {
    std::unique_ptr<IWebPageOpener> opener = std::make_unique<LoggedWebPageOpener>();
};

std::unique_ptr<IWebPageOpener>& Slot() { return Engine::Current().State<InstalledOpener>().opener; }

// Letter case is ignored in the text alone, so the prefix must be given in lower case. The text
// must be longer than the prefix, which also keeps std::equal from reading past its end.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}
}  // namespace

bool WebPage::IsWebAddress(const std::string& url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) return false;
    // Without the cast, bytes from 0x80 up could be negative chars and be refused as control
    // characters.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool WebPage::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open '" + url + "': only http and https addresses are opened.");
        return false;
    }
    if (Opener().Open(url)) return true;
    Log::Warning("Could not open the web page " + url);
    return false;
}

IWebPageOpener& WebPage::Opener() { return *Slot(); }

void WebPage::SetOpener(std::unique_ptr<IWebPageOpener> opener) {
    if (opener) Slot() = std::move(opener);
}

}  // namespace OrcaWorks::Platform
