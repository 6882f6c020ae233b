#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "libs/app/AppInfo.h"
#include "libs/storage/json/JsonDocument.h"

namespace Morvane::App::Data {

// The stored form of the usage record under "app_info": one compact JSON object with "id",
// "start_date", "app_openings", "active_days", "start_version", "last_active_date", in that
// order, dates as Unix seconds.
struct AppInfoDto {
  std::optional<std::string> id;
  std::int64_t startDate = 0;
  std::int32_t appOpenings = 0;
  std::int32_t activeDays = 0;
  std::optional<std::string> startVersion;
  std::int64_t lastActiveDate = 0;

  static AppInfoDto FromModel(const Domain::AppInfo& info);
  // Throws Json::JsonParseError when the root is not an object or a member has the wrong type.
  static AppInfoDto Read(const Storage::Json::JsonDocument& document);

  // Repairs while reading: counters below 1 read as 1, a last active date before the start as
  // the start.
  Domain::AppInfo ToModel() const;
  std::string ToJson() const;
};

}  // namespace Morvane::App::Data
