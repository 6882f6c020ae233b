#pragma once

#include <string>
#include <vector>

namespace Morvane::Dialogs {

// What one alert shows. Buttons are listed left to right as they sit in a row: the negative one
// first, the positive one last. Each button answers with its own text.
struct DialogContent {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

}  // namespace Morvane::Dialogs
