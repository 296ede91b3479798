// Opens web pages in the desktop's browser through SDL_OpenURL.
#pragma once

#include "platform/services/IWebPageOpener.h"

namespace OrcaWorks::Frontend {

class SdlWebPageOpener : public Platform::IWebPageOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace OrcaWorks::Frontend
