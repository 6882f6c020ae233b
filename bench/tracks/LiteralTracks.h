#pragma once

#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"

namespace Bench {

// The track store done the plain way, as the yardstick for the repository: every day looked up
// parses the whole document again, and every tag id is resolved by reading the custom tags and
// scanning the whole tag list. Same results, no shortcuts.
class LiteralTracks {
 public:
  using DailyTrack = Application::Core::Domain::Tracks::DailyTrack;

  static std::vector<DailyTrack> GetAll();
  static DailyTrack Get(const Morvane::Utils::DateTime& date);
  static void Save(const DailyTrack& track);
  static DailyTrack GetLastFreeHarmTrack();

  static std::vector<DailyTrack> GetMonthTracks(const Morvane::Utils::DateTime& date);
  static std::vector<DailyTrack> GetLastTracks(int amount);
};

}  // namespace Bench
