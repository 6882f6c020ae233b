/*
 * Keeps the launch counters and dates of an installation and derives from them the values reported
 * to analytics. The setters change one field each and don't adjust the others, so the caller
 * decides when a launch counts as a new active day.
 */
#include "libs/app/AppInfo.h"

#include "Version.h"
#include "libs/app/IdGeneratorUtils.h"

namespace Morvane::App::Domain {

// startDate_ copies lastActiveDate_, which works because members are initialised in the order of
// their declaration; keep lastActiveDate_ declared first. Both dates are then the same instant,
// and GetTotalDays() starts at 1.
AppInfo::AppInfo()
    : openings_(1),
      activeDays_(1),
      id_(Utils::IdGeneratorUtils::Generate()),
      lastActiveDate_(Utils::DateTime::Now()),
      startDate_(lastActiveDate_),
      startVersion_(Tidewell::kVersion) {}

AppInfo::AppInfo(std::optional<std::string> id, Utils::DateTime startDate,
                 std::optional<std::string> startVersion, std::int32_t openings,
                 std::int32_t activeDays, Utils::DateTime lastActiveDate)
    : openings_(openings),
      activeDays_(activeDays),
      id_(std::move(id)),
      lastActiveDate_(lastActiveDate),
      startDate_(startDate),
      startVersion_(std::move(startVersion)) {}

// Started on 3 March at 23:50 and last active on 5 March at 00:10 gives 2 + 1 = 3 days, though
// little more than 24 hours have passed.
std::int32_t AppInfo::GetTotalDays() const {
  // Both are wall-clock midnights, so the difference is a whole number of days even across a
  // daylight-saving change.
  return (lastActiveDate_.Date() - startDate_.Date()).Days() + 1;
}

std::int64_t AppInfo::GetStartDateTime() const { return Utils::ToUnixSeconds(startDate_); }

Utils::Properties AppInfo::GetProperties() const {
  Utils::Properties properties;
  if (id_) properties.Set("app_id", *id_);
  properties.Set("app_name", GetAppName());
  properties.Set("app_total_days", GetTotalDays());
  properties.Set("app_openings", openings_);
  properties.Set("app_start_date", startDate_);
  properties.Set("app_active_days", activeDays_);
  if (startVersion_) properties.Set("app_start_version", *startVersion_);
  properties.Set("app_start_datetime", GetStartDateTime());
  return properties;
}

std::string AppInfo::GetAppName() { return Tidewell::kProductName; }

}  // namespace Morvane::App::Domain
