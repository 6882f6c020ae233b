#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace Morvane::Utils {

class ObjectExtensions {
 public:
  // Unix seconds by the same rule as stored dates: Utc values as UTC, others as local time,
  // sub-second part rounded down.
  static int64_t ToTimestamp(const DateTime& date) { return ToUnixSeconds(date); }
};

}  // namespace Morvane::Utils
