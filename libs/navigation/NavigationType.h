#pragma once

#include <cstdint>

namespace Morvane::Navigation {

// How a navigation changes the history.
//   Set:  the screen becomes the only entry (a root screen; back from it asks to exit).
//   Add:  the screen is pushed; back returns to the entry below.
//   Skip: pushed like Add, but going back from a screen above it passes over it.
enum class NavigationType : std::int32_t { Set = 0, Add = 1, Skip = 2 };

}  // namespace Morvane::Navigation
