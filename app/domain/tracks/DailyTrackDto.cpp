#include "app/domain/tracks/DailyTrackDto.h"

#include "app/domain/tracks/TagIndex.h"
#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Storage::Json::JsonObject;
using Morvane::Storage::Json::JsonParseError;
using Morvane::Storage::Json::JsonValue;
using Morvane::Utils::DateTime;
using Morvane::Utils::TimeSpan;

namespace {

// The instants whose local date falls in the years 1 to 9999, with the day of slack that the
// Unix-time conversion itself allows for zone offsets.
constexpr int64_t kMinSeconds = -DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond - 86'400;
constexpr int64_t kMaxSeconds =
    (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond + 86'400;

}  // namespace

int64_t DailyTrackDto::ReadDate(const JsonObject& object) {
  const std::optional<JsonValue> date = object.Find("date");
  if (!date || date->IsNull()) throw JsonParseError("a track has no \"date\"");
  const int64_t seconds = object.GetInt64("date");
  if (seconds < kMinSeconds || seconds > kMaxSeconds) {
    throw JsonParseError("a track's \"date\" is out of range: " + std::to_string(seconds));
  }
  return seconds;
}

DailyTrackDto::DailyTrackDto(const DailyTrack& track)
    : date(Morvane::Utils::ToUnixSeconds(track.GetDate())),
      notes(track.GetNotes()),
      pledged(track.HasPledged()) {
  tags.reserve(track.GetTags().size());
  for (const Tags::TagPtr& tag : track.GetTags()) tags.push_back(tag->GetId());
}

DailyTrackDto DailyTrackDto::FromJson(const JsonObject& object) {
  DailyTrackDto dto;
  dto.date = ReadDate(object);
  dto.tags = object.GetStrings("tags");
  dto.notes = object.GetStringOr("notes", "");
  dto.pledged = object.GetBool("pledged");
  return dto;
}

nlohmann::ordered_json DailyTrackDto::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["date"] = date;
  json["tags"] = tags;
  json["notes"] = notes;
  json["pledged"] = pledged;
  return json;
}

DailyTrack DailyTrackDto::ToDomain() const {
  std::vector<Tags::TagPtr> resolved;
  for (const std::string& id : tags) {
    if (std::optional<Tags::TagPtr> tag = Tags::Tag::GetById(id)) resolved.push_back(std::move(*tag));
  }
  return DailyTrack(Morvane::Utils::FromUnixSeconds(date), std::move(resolved), notes, pledged);
}

DailyTrack DailyTrackDto::ToDomain(const TagIndex& index) const {
  std::vector<Tags::TagPtr> resolved;
  resolved.reserve(tags.size());
  for (const std::string& id : tags) {
    if (std::optional<Tags::TagPtr> tag = index.Find(id)) resolved.push_back(std::move(*tag));
  }
  return DailyTrack(Morvane::Utils::FromUnixSeconds(date), std::move(resolved), notes, pledged);
}

}  // namespace Application::Core::Domain::Tracks
