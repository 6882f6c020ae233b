/*
 * Reads the time from the system on every call but settles the zone once, in the constructor. Each
 * source returns an empty string when it has no known zone, which passes the choice on to the
 * next.
 */
#include "platform/clock/SystemClock.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/clock/TimeZones.h"

namespace Platform {

namespace {

// Accepts a plain name or a path: ":/usr/share/zoneinfo/Europe/Madrid" loses its colon, then
// everything through "zoneinfo/", leaving "Europe/Madrid".
std::string FromTzVariable(const std::optional<std::string>& tz) {
  if (!tz) return {};
  std::string name = *tz;
  if (!name.empty() && name.front() == ':') name.erase(0, 1);
  const std::string marker = "zoneinfo/";
  if (auto at = name.find(marker); at != std::string::npos) name.erase(0, at + marker.size());
  return TimeZones::IsKnown(name) ? name : std::string{};
}

std::string FromEtcTimezone() {
  std::ifstream file("/etc/timezone");
  std::string name;
  // If the file is missing, name stays empty and IsKnown rejects it.
  std::getline(file, name);
  return TimeZones::IsKnown(name) ? name : std::string{};
}

std::string FromLocaltimeLink() {
  std::error_code error;
  // The error_code form does not throw when the path is absent or is not a link; error is then set
  // and the result is empty.
  std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  const std::string marker = "zoneinfo/";
  auto at = target.find(marker);
  if (error || at == std::string::npos) return {};
  std::string name = target.substr(at + marker.size());
  return TimeZones::IsKnown(name) ? name : std::string{};
}

}  // namespace

SystemClock::SystemClock() : SystemClock(TimeZones::DeviceTzVariable()) {}

SystemClock::SystemClock(const std::optional<std::string>& tzVariable) {
  zone_ = FromTzVariable(tzVariable);
  if (zone_.empty()) zone_ = FromEtcTimezone();
  if (zone_.empty()) zone_ = FromLocaltimeLink();
  if (zone_.empty()) zone_ = "UTC";
}

int64_t SystemClock::NowUnixTicks() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The cast changes the system clock's own unit to 100 ns ticks, so 1.5 seconds becomes
  // 15,000,000; anything finer is cut off.
  return std::chrono::duration_cast<Ticks>(now).count();
}

std::string SystemClock::TimeZone() const { return zone_; }

}  // namespace Platform
