#pragma once

#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrackDto.h"

namespace Application::Core::Domain::Tracks {

// Writes the stored "daily_tracks" array, byte for byte what Json::JsonWriter writes for the same
// records (compact, members in order, invalid UTF-8 replaced by U+FFFD), without first building
// a JSON tree of ten years of check-ins: a save then costs little more than the write itself.
// ASCII strings are escaped here as nlohmann escapes them; any other goes through nlohmann's own
// serialiser, so its handling of broken UTF-8 cannot drift.
class DailyTracksJson {
 public:
  static std::string Write(const std::vector<DailyTrackDto>& records);
};

}  // namespace Application::Core::Domain::Tracks
