#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Finds the application's resource files by a path relative to a resource root, the way the
// engine loads resources by name ("Morvane/LocalizationFile").
//
// Roots, in search order: $TIDEWELL_RESOURCES_DIR alone when it is set; else, for an installed
// binary, share/tidewell beside its bin folder alone (both kinds of files are installed there);
// otherwise the source tree's resources/ (texts, pictures) and then the build tree's resources/
// (generated files such as story narration), so a binary run from the build tree finds both.
//
// Paths are relative and stay inside a root: an absolute path or one with a ".." part finds
// nothing, so a name that came from data cannot reach other files.
class Resources {
 public:
  static std::vector<std::filesystem::path> Roots();

  // The root that generated resources are written to and read from: the last root.
  static std::filesystem::path GeneratedRoot();

  // The text of a resource, trying the path as given and then with ".txt" and ".toml" appended.
  // No value when no root holds it.
  static std::optional<std::string> LoadText(std::string_view path);

  // The file of a resource named with its extension ("pictures/x.svg"), in the first root that
  // holds it. No value when none does.
  static std::optional<std::filesystem::path> PathOf(std::string_view relative);

  // Whether `relative` is a path these lookups accept.
  static bool IsSafeRelativePath(std::string_view relative);
};

}  // namespace Platform
