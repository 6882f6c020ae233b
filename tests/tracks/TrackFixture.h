#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/time/DateTime.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace TestSupport {

// An empty memory store and a virtual clock, put at a local moment in a zone, for every test of
// the daily tracks and the actions over them.
class TrackFixture : public ::testing::Test {
 protected:
  using DateTime = Morvane::Utils::DateTime;

  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0,
                        int second = 0) {
    return DateTime(year, month, day, hour, minute, second, 0, Morvane::Utils::DateTimeKind::Local);
  }

  // Sets the zone first: the local moment is read in it.
  void SetNow(const DateTime& local, const std::string& zone = "Europe/Madrid") {
    clock_->SetTimeZone(zone);
    clock_->SetNow(Morvane::Utils::ToUnixTicks(local));
  }

  static std::string Stored() {
    return Morvane::Storage::StorageService::GetString("daily_tracks", "");
  }
  static void Store(const std::string& document) {
    Morvane::Storage::StorageService::SaveString("daily_tracks", document);
  }
  static std::string Seconds(const DateTime& local) {
    return std::to_string(Morvane::Utils::ToUnixSeconds(local));
  }

  ScopedMemoryStorage storage_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
};

}  // namespace TestSupport
