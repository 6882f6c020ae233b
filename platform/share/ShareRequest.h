#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// What the app hands to the share sheet: a text, a subject and at most one picture file.
struct ShareRequest {
  std::optional<std::string> text;
  std::string subject;
  std::optional<std::filesystem::path> image;
};

}  // namespace Platform
