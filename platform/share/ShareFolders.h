#pragma once

#include <filesystem>

namespace Platform {

// Where shared pictures live on the desktop.
class ShareFolders {
 public:
  // The app's cache for files that may be thrown away: $XDG_CACHE_HOME/tidewell, else
  // ~/.cache/tidewell, else the system's temporary folder.
  static std::filesystem::path Cache();
  // The folder "save picture" writes to: "Tidewell" in $XDG_PICTURES_DIR, else in ~/Pictures.
  static std::filesystem::path Pictures();
  // "Tidewell 2026-03-15 10.30.15.png", from the local wall clock; a second picture in the same
  // second gets " (2)", " (3)" ... so no earlier one is overwritten.
  static std::filesystem::path NewPicturePath(const std::filesystem::path& folder);
};

}  // namespace Platform
