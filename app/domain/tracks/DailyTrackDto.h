#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "libs/storage/json/JsonObject.h"

namespace Application::Core::Domain::Tracks {

class TagIndex;

// The stored form of one track, one object of the "daily_tracks" array with the members "date"
// (Unix seconds), "tags" (ids in list order), "notes" and "pledged", written in that order.
struct DailyTrackDto {
  int64_t date = 0;
  std::vector<std::string> tags;
  std::string notes;
  bool pledged = false;

  DailyTrackDto() = default;
  // The local date-time becomes Unix seconds with the zone's offset for that date; sub-second
  // parts are dropped.
  explicit DailyTrackDto(const DailyTrack& track);

  // Reads one stored record. A record must be an object with an integer "date" inside the years
  // the app can show; "tags", "notes" and "pledged" read as empty when missing. Throws
  // Json::JsonParseError otherwise, naming what is wrong.
  static DailyTrackDto FromJson(const Morvane::Storage::Json::JsonObject& object);
  // Only the record's "date", checked as FromJson checks it.
  static int64_t ReadDate(const Morvane::Storage::Json::JsonObject& object);
  // Checks the whole record as FromJson would read it, without copying anything out, and
  // returns its date. Throws Json::JsonParseError like FromJson.
  static int64_t Check(const Morvane::Storage::Json::JsonObject& object);
  nlohmann::ordered_json ToJson() const;

  // The track in the device's current zone. Ids that match no tag (a deleted custom tag) are
  // dropped, the others keep their order. The first form looks every id up on its own.
  DailyTrack ToDomain() const;
  DailyTrack ToDomain(const TagIndex& tags) const;
};

}  // namespace Application::Core::Domain::Tracks
