/*
 * Passes a web address to SDL_OpenURL and logs the outcome; true means SDL took the request, not
 * that a page loaded.
 */
#include "frontend/SdlWebPageOpener.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace OrcaWorks::Frontend {

bool SdlWebPageOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) {
        Platform::Log::Info("Opened web page: " + url);
        return true;
    }
    Platform::Log::Warning("Could not open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace OrcaWorks::Frontend
