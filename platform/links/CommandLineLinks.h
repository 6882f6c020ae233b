#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Reads the desktop's link options for main: every `--open-link URL` (or `--open-link=URL`)
// is pushed to LinkQueue in order. Only http and https links are taken; anything else is
// refused with a line on stderr, so a shell or desktop file cannot hand the app a file path
// or another scheme. Returns the arguments left over, for the rest of main's options.
class CommandLineLinks {
 public:
  static std::vector<std::string> Take(const std::vector<std::string>& arguments);
  static bool IsAcceptable(const std::string& link);
};

}  // namespace Platform
