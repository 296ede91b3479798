// The browser of headless runs and tests: writes the address to the log and remembers it.
#pragma once

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/IWebPageOpener.h"

namespace OrcaWorks::Platform {

class LoggedWebPageOpener : public IWebPageOpener {
public:
    bool Open(const std::string& url) override {
        Log::Info("Opening web page: " + url);
        opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace OrcaWorks::Platform
