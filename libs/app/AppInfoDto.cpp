/*
 * Converts the usage record between its model, its plain stored fields and its JSON text. Saving
 * goes through FromModel() and ToJson(), loading through Read() and ToModel(). Read() keeps the
 * numbers as they were stored; the repairs happen in ToModel() alone.
 */
#include "libs/app/AppInfoDto.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "libs/storage/json/JsonWriter.h"

namespace Morvane::App::Data {
namespace {

// Dates outside years 1-9999 cannot be represented; a damaged number reads as the nearest edge
// instead of failing the launch.
Utils::DateTime DateFromSeconds(std::int64_t seconds) {
  // The limits come to 2 January of year 1 at 00:00:00 and 30 December 9999 at 23:59:59, both UTC,
  // so a shift to local time stays within the years 1-9999.
  constexpr std::int64_t kFirst = -62'135'596'800 + 86'400;  // a day's margin for any zone
  constexpr std::int64_t kLast = 253'402'300'799 - 86'400;
  return Utils::FromUnixSeconds(std::clamp(seconds, kFirst, kLast));
}

}  // namespace

AppInfoDto AppInfoDto::FromModel(const Domain::AppInfo& info) {
  AppInfoDto dto;
  dto.id = info.GetId();
  dto.startDate = Utils::ToUnixSeconds(info.GetStartDate());
  dto.appOpenings = info.GetAppOpenings();
  dto.activeDays = info.GetActiveDays();
  dto.startVersion = info.GetStartVersion();
  dto.lastActiveDate = Utils::ToUnixSeconds(info.GetLastActiveDate());
  return dto;
}

AppInfoDto AppInfoDto::Read(const Storage::Json::JsonDocument& document) {
  const Storage::Json::JsonObject object = document.Root().AsObject();
  AppInfoDto dto;
  dto.id = object.GetString("id");
  dto.startDate = object.GetInt64("start_date");
  dto.appOpenings = object.GetInt32("app_openings");
  dto.activeDays = object.GetInt32("active_days");
  dto.startVersion = object.GetString("start_version");
  dto.lastActiveDate = object.GetInt64("last_active_date");
  return dto;
}

Domain::AppInfo AppInfoDto::ToModel() const {
  const Utils::DateTime start = DateFromSeconds(startDate);
  // Compared before clamping, which keeps the order: a start of 1000 with a last date of 400 gives
  // 1000 for both.
  const Utils::DateTime last = DateFromSeconds(std::max(startDate, lastActiveDate));
  return Domain::AppInfo(id, start, startVersion, std::max(1, appOpenings), std::max(1, activeDays),
                         last);
}

std::string AppInfoDto::ToJson() const {
  using Storage::Json::JsonWriter;
  // The ordered type writes members in the order they are assigned, so moving a line below changes
  // the stored text.
  nlohmann::ordered_json json;
  // An absent id stays in the object as null; the key itself is not left out.
  json["id"] = JsonWriter::StringOrNull(id);
  json["start_date"] = startDate;
  json["app_openings"] = appOpenings;
  json["active_days"] = activeDays;
  json["start_version"] = JsonWriter::StringOrNull(startVersion);
  json["last_active_date"] = lastActiveDate;
  return JsonWriter::Write(json);
}

}  // namespace Morvane::App::Data
