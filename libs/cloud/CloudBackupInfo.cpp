/*
 * Turns backup entries into JSON list text and back. An entry keeps its local clock time beside a
 * separate UTC offset. DateText joins the two into one string for WriteList, and WithDateText
 * splits them again for ReadList. UtcTicks combines them into one number that entries from
 * different zones can be compared by.
 */
#include "libs/cloud/CloudBackupInfo.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonValue.h"
#include "libs/storage/json/JsonWriter.h"

namespace Morvane::Cloud {
namespace {

constexpr std::int64_t kTicksPerMinute = 600'000'000;

// Reads the same clock time as local and as UTC and takes the difference. At one hour ahead of UTC
// that is 36,000,000,000 ticks, which gives 60; west of UTC the result is negative.
int LocalOffsetMinutes(const Utils::DateTime& local) {
  const Utils::DateTime asLocal = local.SpecifyKind(Utils::DateTimeKind::Local);
  return static_cast<int>((asLocal.Ticks() - asLocal.ToUniversalTime().Ticks()) / kTicksPerMinute);
}

}  // namespace

CloudBackupInfo::CloudBackupInfo(std::string id, Utils::DateTime date, std::string device,
                                 int offsetMinutes)
    : _id(std::move(id)), _device(std::move(device)), _date(date), offsetMinutes_(offsetMinutes) {}

CloudBackupInfo::CloudBackupInfo(std::string id, Utils::DateTime date, std::string device)
    : CloudBackupInfo(std::move(id), date, std::move(device), LocalOffsetMinutes(date)) {}

// Local time is UTC plus the offset, so the offset is subtracted: 10:30 at +60 gives 09:30.
std::int64_t CloudBackupInfo::UtcTicks() const {
  return _date.Ticks() - offsetMinutes_ * kTicksPerMinute;
}

std::string CloudBackupInfo::DateText() const {
  const Utils::DateTime plain = _date.SpecifyKind(Utils::DateTimeKind::Unspecified);
  std::string text = plain.ToIsoString();
  // Only a fraction may lose zeros; without the check for a dot, "10:30:00" would be cut as well.
  // "15.2500000" becomes "15.25", and "15.0000000" shrinks to "15." and then loses its dot.
  if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
  char zone[8];
  // The sign is written apart from the absolute value, so -210 gives "-03:30". The % 100 keeps the
  // hours to two digits, so the text always fits the buffer.
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', offset / 60 % 100,
                offset % 60);
  return text + zone;
}

CloudBackupInfo CloudBackupInfo::WithDateText(std::string id, std::string_view date,
                                              std::string device) {
  if (date.size() < 6) throw Utils::DateParseError("a backup date is too short");
  // The offset is always the last six characters. A text without one, ending in "T10:30:15",
  // yields ":30:15" here and fails the sign check.
  const std::string_view zone = date.substr(date.size() - 6);
  if ((zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
    throw Utils::DateParseError("a backup date has no offset");
  int hours = 0, minutes = 0;
  for (int i : {1, 2, 4, 5}) {
    if (zone[static_cast<std::size_t>(i)] < '0' || zone[static_cast<std::size_t>(i)] > '9') {
      throw Utils::DateParseError("a backup date has a damaged offset");
    }
  }
  hours = (zone[1] - '0') * 10 + (zone[2] - '0');
  minutes = (zone[4] - '0') * 10 + (zone[5] - '0');
  // The sign applies to hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210.
  const int offset = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
  const Utils::DateTime local = Utils::DateTime::ParseIso(date.substr(0, date.size() - 6));
  return CloudBackupInfo(std::move(id), local.SpecifyKind(Utils::DateTimeKind::Local),
                         std::move(device), offset);
}

std::string CloudBackupInfo::WriteList(const std::vector<CloudBackupInfo>& list) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const CloudBackupInfo& info : list) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_id"] = info._id;
    json["_device"] = info._device;
    json["_date"] = info.DateText();
    array.push_back(std::move(json));
  }
  return Storage::Json::JsonWriter::Write(array);
}

std::vector<CloudBackupInfo> CloudBackupInfo::ReadList(std::string_view text) {
  std::vector<CloudBackupInfo> list;
  // A store answers the empty string for a key never saved, so no text means no backups yet, not
  // damage.
  if (text.empty()) return list;
  try {
    Storage::Json::JsonDocument document = Storage::Json::JsonDocument::Parse(text);
    if (!document.Root().IsArray()) throw std::runtime_error("the list is not an array");
    for (Storage::Json::JsonValue item : document.Root().AsArray()) {
      if (!item.IsObject()) throw std::runtime_error("an entry is not an object");
      const auto object = item.AsObject();
      const std::optional<std::string> id = object.GetString("_id");
      const std::optional<std::string> date = object.GetString("_date");
      // One bad entry fails the whole list; only the device may be missing, and it then reads as
      // empty.
      if (!id || id->empty() || !date) throw std::runtime_error("an entry has no id or date");
      list.push_back(WithDateText(*id, *date, object.GetStringOr("_device", "")));
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("unreadable backup list: ") + error.what());
  }
  return list;
}

}  // namespace Morvane::Cloud
