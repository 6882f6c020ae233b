#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"

namespace Morvane::Cloud {

// One backup in the list: its id, the device that made it and when (local time with the UTC
// offset of that moment, so backups made in different zones still sort by when they were made).
class CloudBackupInfo {
 public:
  CloudBackupInfo(std::string id, Utils::DateTime date, std::string device, int offsetMinutes);
  // Takes the offset of the device's zone at `date`.
  CloudBackupInfo(std::string id, Utils::DateTime date, std::string device);

  const std::string& GetId() const { return _id; }
  const Utils::DateTime& GetDate() const { return _date; }
  const std::string& GetDevice() const { return _device; }
  int GetOffsetMinutes() const { return offsetMinutes_; }
  // The same moment in UTC ticks, for sorting.
  std::int64_t UtcTicks() const;

  // "2026-03-15T10:30:15.25+01:00": up to seven fraction digits, trailing zeros dropped.
  std::string DateText() const;
  // Throws Utils::DateParseError when the text is not in that form.
  static CloudBackupInfo WithDateText(std::string id, std::string_view date, std::string device);

  static std::string WriteList(const std::vector<CloudBackupInfo>& list);
  // The list in stored order; throws std::runtime_error when the text is not such a list.
  static std::vector<CloudBackupInfo> ReadList(std::string_view text);

 private:
  std::string _id;
  std::string _device;
  Utils::DateTime _date;
  int offsetMinutes_ = 0;
};

}  // namespace Morvane::Cloud
