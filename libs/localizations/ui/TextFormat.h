#pragma once

namespace Morvane::Localizations {

// How a Localizable label reshapes its looked-up text.
enum class TextFormat {
  None = 0,
  Title = 1,
  Lower = 2,
  Upper = 3,
};

}  // namespace Morvane::Localizations
