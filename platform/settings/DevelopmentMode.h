#pragma once

#include <string>
#include <vector>

namespace Platform {

// Whether this run is a development run (`tidewell --dev`): analytics and other outside
// services send nothing, and their own diagnostics may be louder. Set once by main before any
// service is built; off unless set.
class DevelopmentMode {
 public:
  static bool IsOn();
  static void Set(bool on);
  // Switches development mode on when `--dev` is among the arguments; returns the others.
  static std::vector<std::string> Take(const std::vector<std::string>& arguments);
};

}  // namespace Platform
