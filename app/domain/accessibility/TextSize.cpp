/*
 * Snaps a text scale to a fixed step on reading, saving and display, with Nearest as the one gate
 * for values from the store, the system and callers.
 */
#include "app/domain/accessibility/TextSize.h"

#include <cmath>

#include "libs/storage/StorageService.h"

namespace Application::Core::Domain::Accessibility {

using Morvane::Storage::StorageService;

float TextSize::Nearest(float scale) {
  // NaN would fail each comparison below and come out as the first step, 0.85.
  if (!std::isfinite(scale)) return kDefault;
  float best = kSteps.front();
  for (float step : kSteps) {
    // A tie keeps the smaller step; 1.2 becomes 1.15, being 0.05 away against 0.1 for 1.3.
    if (std::fabs(step - scale) < std::fabs(best - scale)) best = step;
  }
  return best;
}

float TextSize::Next(float scale) {
  const float at = Nearest(scale);
  for (size_t i = 0; i + 1 < kSteps.size(); ++i) {
    // Exact comparison works because Nearest returns an element of kSteps.
    if (kSteps[i] == at) return kSteps[i + 1];
  }
  return kSteps.front();
}

float TextSize::Current(std::optional<float> system) {
  if (StorageService::Has(kKey)) return Nearest(StorageService::GetFloat(kKey, kDefault));
  return system ? Nearest(*system) : kDefault;
}

bool TextSize::Save(float scale) { return StorageService::SaveFloat(kKey, Nearest(scale)); }

std::string TextSize::Percent(float scale) {
  return std::to_string(static_cast<int>(std::lround(Nearest(scale) * 100))) + " %";
}

}  // namespace Application::Core::Domain::Accessibility
