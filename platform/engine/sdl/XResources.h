#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

// The X resource text of the display `window` is on (the root window's RESOURCE_MANAGER, as
// `xrdb -query` prints it), or nothing when the window is not on X or the display has none.
// Xlib read it when SDL connected, so this costs no trip to the X server.
std::optional<std::string> XResourcesOf(SDL_Window* window);

}  // namespace Engine
