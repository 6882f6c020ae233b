/*
 * Picks the cache and picture folders from the environment, with fallbacks, and finds a free file
 * name for a saved picture. Nothing here creates a folder or a file; that is left to the caller.
 */
#include "platform/share/ShareFolders.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/time/Clock.h"
#include "platform/clock/TimeZones.h"

namespace Platform {

namespace {

// An unset, empty or relative value gives an empty path, which sends the caller on to its next
// fallback.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

std::string LocalStamp() {
  const Clock& clock = Clock::Current();
  // The seconds are shifted to local time here, so gmtime_r below only splits them into fields and
  // applies no zone of its own.
  const std::time_t wall = static_cast<std::time_t>(
      TimeZones::ToLocal(clock.TimeZone(), clock.NowUnixTicks() / Clock::kTicksPerSecond));
  std::tm fields{};
  gmtime_r(&wall, &fields);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &fields);
  return text;
}

}  // namespace

std::filesystem::path ShareFolders::Cache() {
  if (auto cache = FromEnvironment("XDG_CACHE_HOME"); !cache.empty()) return cache / "tidewell";
  if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".cache" / "tidewell";
  return std::filesystem::temp_directory_path() / "tidewell";
}

std::filesystem::path ShareFolders::Pictures() {
  if (auto pictures = FromEnvironment("XDG_PICTURES_DIR"); !pictures.empty())
    return pictures / "Tidewell";
  if (auto home = FromEnvironment("HOME"); !home.empty()) return home / "Pictures" / "Tidewell";
  return std::filesystem::temp_directory_path() / "Tidewell";
}

std::filesystem::path ShareFolders::NewPicturePath(const std::filesystem::path& folder) {
  const std::string stem = "Tidewell " + LocalStamp();
  std::filesystem::path path = folder / (stem + ".png");
  // The plain name counts as the first, so numbering starts at 2.
  for (int number = 2; std::filesystem::exists(path); ++number) {
    path = folder / (stem + " (" + std::to_string(number) + ").png");
  }
  return path;
}

}  // namespace Platform
