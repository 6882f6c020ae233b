#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "libs/utils/Properties.h"

namespace Morvane::App::Domain {

// The usage record of this installation: its id, when and with which version it first ran,
// how many launches and distinct local calendar days with a launch it has seen, and the latest
// launch. Dates are local date-times.
class AppInfo {
 public:
  // A new record for a first launch: a fresh id, started now with this build's version, one
  // opening on one active day.
  AppInfo();
  AppInfo(std::optional<std::string> id, Utils::DateTime startDate,
          std::optional<std::string> startVersion, std::int32_t openings, std::int32_t activeDays,
          Utils::DateTime lastActiveDate);

  const std::optional<std::string>& GetId() const { return id_; }
  std::int32_t GetAppOpenings() const { return openings_; }
  std::int32_t GetActiveDays() const { return activeDays_; }
  const Utils::DateTime& GetStartDate() const { return startDate_; }
  const std::optional<std::string>& GetStartVersion() const { return startVersion_; }
  const Utils::DateTime& GetLastActiveDate() const { return lastActiveDate_; }

  void SetLastActiveDate(const Utils::DateTime& date) { lastActiveDate_ = date; }
  void IncrAppOpenings() { ++openings_; }
  void IncrActiveDays() { ++activeDays_; }

  // Whole calendar days from the start date's day to the last active date's day, plus 1.
  std::int32_t GetTotalDays() const;
  // The start date in Unix seconds.
  std::int64_t GetStartDateTime() const;
  // The analytics user properties; an absent id or version is left out.
  Utils::Properties GetProperties() const;

  static std::string GetAppName();

 private:
  std::int32_t openings_;
  std::int32_t activeDays_;
  std::optional<std::string> id_;
  Utils::DateTime lastActiveDate_;
  Utils::DateTime startDate_;
  std::optional<std::string> startVersion_;
};

}  // namespace Morvane::App::Domain
