#include "platform/clock/TimeZones.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>

namespace Platform {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

std::string ZoneInfoFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

// TZ as the process found it, read before the first switch below overwrites it, so a system clock
// made after a test's virtual zone still reports the device's own zone.
const std::optional<std::string>& StartupTzVariable() {
  static const std::optional<std::string> value = [] {
    const char* tz = std::getenv("TZ");
    return tz == nullptr ? std::nullopt : std::optional<std::string>(tz);
  }();
  return value;
}

// Switches libc to the zone only when it changes: tzset() reads and parses the zone file. TZ is
// compared too, because other code (mktime, a test) may have changed it behind our back.
void SelectZone(const std::string& zone) {
  static bool selected = false;
  StartupTzVariable();
  const char* current = std::getenv("TZ");
  if (selected && current != nullptr && zone == current) return;
  setenv("TZ", zone.c_str(), 1);
  tzset();
  selected = true;
}

}  // namespace

std::optional<std::string> TimeZones::DeviceTzVariable() { return StartupTzVariable(); }

bool TimeZones::IsKnown(const std::string& zone) {
  if (zone == "UTC") return true;
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) return false;
  std::ifstream file(ZoneInfoFolder() + "/" + zone, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, sizeof magic) && std::string(magic, 4) == "TZif";
}

int64_t TimeZones::OffsetAt(const std::string& zone, int64_t unixSeconds) {
  // Cheap insurance for a worker thread that formats a date: switching zones is not atomic.
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  SelectZone(zone);
  std::time_t instant = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

int64_t TimeZones::ToLocal(const std::string& zone, int64_t unixSeconds) {
  return unixSeconds + OffsetAt(zone, unixSeconds);
}

// The offsets a day either side bracket the change near the wall time (no zone changes its offset
// twice within two days); each is tried and kept only when it really is the offset at the
// instant it produces.
int64_t TimeZones::ToUtc(const std::string& zone, int64_t wallSeconds) {
  int64_t before = OffsetAt(zone, wallSeconds - kSecondsPerDay);
  int64_t after = OffsetAt(zone, wallSeconds + kSecondsPerDay);
  if (before == after) return wallSeconds - before;  // no change near: the usual case
  bool found = false;
  int64_t earliest = 0;
  for (int64_t offset : {before, after}) {
    int64_t instant = wallSeconds - offset;
    if (OffsetAt(zone, instant) != offset) continue;
    if (!found || instant < earliest) earliest = instant;
    found = true;
  }
  return found ? earliest : wallSeconds - before;
}

}  // namespace Platform
