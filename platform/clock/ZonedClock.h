#pragma once

#include "core/time/Clock.h"

namespace Platform {

// A clock whose zone rules come from the system's tzdata (TimeZones), for the zone it names.
class ZonedClock : public Clock {
 public:
  int64_t OffsetAt(int64_t unixSeconds) const override;
  int64_t ToUtc(int64_t wallSeconds) const override;
};

}  // namespace Platform
