#include "platform/engine/sdl/XResources.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Kept in a file of its own: the X headers define macros (None, Status, Bool) that would clash
// with names elsewhere.
#if defined(TIDEWELL_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace Engine {

std::optional<std::string> XResourcesOf(SDL_Window* window) {
#if defined(TIDEWELL_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr)
    return std::nullopt;
  const char* resources = XResourceManagerString(info.info.x11.display);
  if (resources == nullptr) return std::nullopt;
  return std::string(resources);
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace Engine
