#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// How much larger than usual the desktop draws its text, read from what the desktop says:
// GTK's GDK_DPI_SCALE and GDK_SCALE, the X resource Xft.dpi (96 dots per inch is the usual
// size), and how many pixels the window has per unit of its size. It is only a starting value
// for a person who has not chosen a text size yet.
//
// A high-density screen doubles Xft.dpi and the window's pixels alike; the app already draws on
// every pixel of the window, so that part of the dpi is divided out again (by GDK_SCALE where it
// is set, else by the window's pixel ratio) and only the person's own enlargement remains. The
// window's pixel ratio on its own says nothing about text and gives no value.
class DesktopTextScale {
 public:
  static constexpr float kUsualDpi = 96;

  // Everything the value is made from, as the desktop gives it.
  struct Sources {
    std::optional<std::string> gdkDpiScale;  // "1.25"
    std::optional<std::string> gdkScale;     // "2"
    std::optional<std::string> xResources;   // the root window's RESOURCE_MANAGER text
    float pixelRatio = 1;                    // the window's drawable size over its size
  };

  // The desktop's text scale, or nothing when no source says anything about text.
  static std::optional<float> From(const Sources& sources);
  // The value of Xft.dpi in X resource text ("Xft.dpi:\t144"), the last one given.
  static std::optional<float> XftDpi(std::string_view resources);

  // The sources of this process: the environment, and what the window reported.
  static Sources Current();
  // Called by a window backend once its window is open; empty resources when it has none.
  static void SetWindowSources(std::optional<std::string> xResources, float pixelRatio);
  static void ResetWindowSources();
};

}  // namespace Engine
