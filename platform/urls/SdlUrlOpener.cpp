/*
 * Passes a link to SDL and turns a non-zero result into a logged warning.
 */
#include "platform/urls/SdlUrlOpener.h"

#include <SDL.h>

#include "core/log/Log.h"

namespace Platform {

void SdlUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("could not open a link: " + std::string(SDL_GetError()));
  }
}

}  // namespace Platform
