/*
 * Works out a text scale from GTK's environment variables, the X resources and the window's pixel
 * ratio. Current gathers these into a Sources value, with the window's part stored earlier by
 * SetWindowSources, and From computes the scale from that value alone, so it can be run on any
 * combination of settings.
 */
#include "platform/engine/DesktopTextScale.h"

#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

struct WindowSources {
  std::optional<std::string> xResources;
  float pixelRatio = 1;
};

WindowSources& Window() {
  static WindowSources sources;
  return sources;
}

std::string_view Trim(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// A positive finite number that is the whole of `text`.
std::optional<float> Positive(std::string_view text) {
  // Copied because strtof needs a terminated string, which a view does not promise.
  const std::string value(Trim(text));
  if (value.empty()) return std::nullopt;
  char* end = nullptr;
  const float number = std::strtof(value.c_str(), &end);
  // Text left over after the number rejects the whole value, so "1.5x" gives nothing rather than
  // 1.5.
  if (end != value.c_str() + value.size() || !std::isfinite(number) || !(number > 0))
    return std::nullopt;
  return number;
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<float> DesktopTextScale::XftDpi(std::string_view resources) {
  std::optional<float> dpi;
  while (!resources.empty()) {
    const auto newline = resources.find('\n');
    const std::string_view line = resources.substr(0, newline);
    resources =
        newline == std::string_view::npos ? std::string_view() : resources.substr(newline + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (Trim(line.substr(0, colon)) != "Xft.dpi") continue;
    // The last usable entry wins; a later malformed one leaves the earlier value in place.
    if (auto value = Positive(line.substr(colon + 1))) dpi = value;
  }
  return dpi;
}

std::optional<float> DesktopTextScale::From(const Sources& sources) {
  const std::optional<float> dpiScale =
      sources.gdkDpiScale ? Positive(*sources.gdkDpiScale) : std::nullopt;
  const std::optional<float> dpi = sources.xResources ? XftDpi(*sources.xResources) : std::nullopt;
  // GDK_SCALE or a pixel ratio alone gives no scale, since they only serve to divide the dpi.
  if (!dpiScale && !dpi) return std::nullopt;
  float scale = dpiScale.value_or(1);
  if (dpi) {
    // GDK_SCALE is a whole number of pixels per unit; anything else is not what GTK would use.
    std::optional<float> density = sources.gdkScale ? Positive(*sources.gdkScale) : std::nullopt;
    if (density && *density != std::floor(*density)) density.reset();
    // A usable GDK_SCALE comes before the window's ratio, and a ratio of 1 or less, or one that is
    // not finite, divides by 1.
    const float divide =
        density ? *density
                : (std::isfinite(sources.pixelRatio) && sources.pixelRatio > 1 ? sources.pixelRatio
                                                                               : 1);
    // Takes out the pixel density already contained in the dpi: 192 with a density of 2 gives the
    // same scale as 96 with 1.
    scale *= *dpi / kUsualDpi / divide;
  }
  return scale;
}

DesktopTextScale::Sources DesktopTextScale::Current() {
  Sources sources;
  sources.gdkDpiScale = Environment("GDK_DPI_SCALE");
  sources.gdkScale = Environment("GDK_SCALE");
  sources.xResources = Window().xResources;
  sources.pixelRatio = Window().pixelRatio;
  return sources;
}

void DesktopTextScale::SetWindowSources(std::optional<std::string> xResources, float pixelRatio) {
  Window().xResources = std::move(xResources);
  Window().pixelRatio = pixelRatio;
}

// Back to no X resources and a pixel ratio of 1.
void DesktopTextScale::ResetWindowSources() { Window() = {}; }

}  // namespace Engine
