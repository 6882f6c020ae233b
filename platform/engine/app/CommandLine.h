#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace Engine {

// The options of the `tidewell` binary, checked as they are read: a size must be WxH with
// positive numbers, --now a full local date-time, --tz a zone the system knows.
struct LaunchOptions {
  std::optional<std::string> dataDir;
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::filesystem::path shots = "shots";
  PixelSize size{450, 800};
  std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS, local wall-clock time
  std::optional<std::string> timeZone;
  std::optional<std::string> scene;
  // Seeds the run's one random generator, so two runs with the same seed pick alike.
  std::optional<uint64_t> seed;
  // The text size for this run (0.85 to 1.5), over the stored choice; never stored.
  std::optional<float> textScale;
  bool version = false;
  bool help = false;
};

class CommandLine {
 public:
  struct Result {
    LaunchOptions options;
    std::string error;  // empty when the arguments were good
  };

  static Result Parse(const std::vector<std::string>& arguments);
  static Result Parse(int argc, char** argv);
  static std::string Usage();
};

}  // namespace Engine
