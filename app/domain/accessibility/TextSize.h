#pragma once

#include <array>
#include <optional>
#include <string>

namespace Application::Core::Domain::Accessibility {

// The person's text size: one factor that multiplies every text style of the app. Only the
// steps below can be chosen; a stored value in between (or out of range) is read as the nearest
// step. Before a choice is stored, the desktop's own text scaling is the starting value.
class TextSize {
 public:
  static constexpr const char* kKey = "text_scale";
  static constexpr std::array<float, 5> kSteps = {0.85f, 1.0f, 1.15f, 1.3f, 1.5f};
  static constexpr float kDefault = 1.0f;

  // The step nearest to `scale`.
  static float Nearest(float scale);
  // The step after `scale`, wrapping from the largest back to the smallest.
  static float Next(float scale);
  // The stored choice, else the system's scaling (if known), else the default; always a step.
  static float Current(std::optional<float> system);
  static bool Save(float scale);
  // "115 %": how the settings row shows a step.
  static std::string Percent(float scale);
};

}  // namespace Application::Core::Domain::Accessibility
