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

int64_t DailyTrackDto::Check(const JsonObject& object) {
  const int64_t date = ReadDate(object);
  // Missing and null both pass for the three members below; only a value of another type is
  // refused. The date comes first, so its error wins when several members are wrong.
  if (const std::optional<JsonValue> tags = object.Find("tags"); tags && !tags->IsNull()) {
    if (!tags->IsArray()) throw JsonParseError("a track's \"tags\" is not a list");
    for (JsonValue tag : tags->AsArray()) {
      if (!tag.IsString())
        throw JsonParseError("a track's \"tags\" holds something other than text");
    }
  }
  if (const std::optional<JsonValue> notes = object.Find("notes");
      notes && !notes->IsNull() && !notes->IsString()) {
    throw JsonParseError("a track's \"notes\" is not text");
  }
  if (const std::optional<JsonValue> pledged = object.Find("pledged");
      pledged && !pledged->IsNull() && !pledged->IsBool()) {
    throw JsonParseError("a track's \"pledged\" is not true or false");
  }
  return date;
}

namespace {

// A track that keeps the date it was read with keeps its stored second too: in the hour that a
// clock change repeats, the local time alone cannot tell which of the two instants it was.
int64_t StoredSecondsOf(const DailyTrack& track) {
  const std::optional<int64_t>& stored = track.GetStoredSeconds();
  // The comparison fails once the date was edited, or when a zone change since the read shifts the
  // local time; the second is then worked out anew from the local date.
  if (stored && Morvane::Utils::FromUnixSeconds(*stored) == track.GetDate()) return *stored;
  return Morvane::Utils::ToUnixSeconds(track.GetDate());
}

}  // namespace

DailyTrackDto::DailyTrackDto(const DailyTrack& track)
    : date(StoredSecondsOf(track)), notes(track.GetNotes()), pledged(track.HasPledged()) {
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
  // ordered_json keeps members in the order they are added, so these lines fix the stored order,
  // which DailyTracksJson writes by hand as well.
  json["date"] = date;
  json["tags"] = tags;
  json["notes"] = notes;
  json["pledged"] = pledged;
  return json;
}

DailyTrack DailyTrackDto::ToDomain() const {
  std::vector<Tags::TagPtr> resolved;
  for (const std::string& id : tags) {
    if (std::optional<Tags::TagPtr> tag = Tags::Tag::GetById(id))
      resolved.push_back(std::move(*tag));
  }
  DailyTrack track(Morvane::Utils::FromUnixSeconds(date), std::move(resolved), notes, pledged);
  // The constructor leaves this unset. Without it a save would take the track for a new one, and
  // after a change of date the old record could stay beside the new one.
  track.SetStoredSeconds(date);
  return track;
}

DailyTrack DailyTrackDto::ToDomain(const TagIndex& index) const {
  std::vector<Tags::TagPtr> resolved;
  resolved.reserve(tags.size());
  for (const std::string& id : tags) {
    // An id without a tag is skipped here; while the user's own tags cannot be read,
    // DailyTracksRepository puts such ids back on saving.
    if (std::optional<Tags::TagPtr> tag = index.Find(id)) resolved.push_back(std::move(*tag));
  }
  DailyTrack track(Morvane::Utils::FromUnixSeconds(date), std::move(resolved), notes, pledged);
  track.SetStoredSeconds(date);
  return track;
}

}  // namespace Application::Core::Domain::Tracks
