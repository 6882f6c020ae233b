#include "app/domain/tracks/StoredTracks.h"

#include <algorithm>
#include <stdexcept>

#include "app/domain/tracks/CalendarDay.h"
#include "app/domain/tracks/DailyTracksJson.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

StoredTracks::StoredTracks(std::string text, Json::JsonDocument document, std::vector<Entry> entries)
    : text_(std::move(text)), document_(std::move(document)), entries_(std::move(entries)) {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.date > b.date; });
}

std::optional<StoredTracks> StoredTracks::Parse(std::string text) {
  try {
    Json::JsonDocument document = Json::JsonDocument::Parse(text);
    const Json::JsonArray array = document.Root().AsArray();
    std::vector<Entry> entries;
    entries.reserve(array.Size());
    for (Json::JsonValue item : array) {
      const Json::JsonObject object = item.AsObject();
      entries.push_back({DailyTrackDto::ReadDate(object), object, std::nullopt});
    }
    return StoredTracks(std::move(text), std::move(document), std::move(entries));
  } catch (const Json::JsonParseError& error) {
    StoredDocument::KeepUnreadable(kKey, text, error.what());
    return std::nullopt;
  }
}

StoredTracks StoredTracks::Read() {
  std::string text = StorageService::GetString(kKey, "");
  std::optional<StoredTracks> stored;
  if (!IsBlank(text)) stored = Parse(std::move(text));
  if (!stored || stored->Size() == 0) {
    WriteInitial();
    stored = Parse(StorageService::GetString(kKey, ""));
  }
  // Only a store that does not keep what it is given could fail here.
  if (!stored) throw std::logic_error("the new daily_tracks document could not be read back");
  return std::move(*stored);
}

void StoredTracks::Write(const std::vector<DailyTrackDto>& records) {
  StorageService::SaveString(kKey, DailyTracksJson::Write(records));
}

void StoredTracks::WriteInitial() {
  Write({DailyTrackDto(DailyTrack(Morvane::Utils::DateTime::Now()))});
}

DailyTrackDto StoredTracks::Record(std::size_t index) const {
  return DailyTrackDto::FromJson(entries_[index].object);
}

bool StoredTracks::HasTag(std::size_t index, std::string_view id) const {
  const std::optional<Json::JsonArray> tags = entries_[index].object.GetArray("tags");
  if (!tags) return false;
  for (Json::JsonValue tag : *tags) {
    if (tag.AsString() == id) return true;
  }
  return false;
}

int64_t StoredTracks::Day(std::size_t index) const {
  const Entry& entry = entries_[index];
  if (!entry.day) entry.day = CalendarDay::OfUnixSeconds(entry.date);
  return *entry.day;
}

std::optional<std::size_t> StoredTracks::FindDay(int64_t day) const {
  const int64_t latest = CalendarDay::LatestUnixSeconds(day);
  const int64_t earliest = CalendarDay::EarliestUnixSeconds(day);
  // Newest first: the candidates start at the first record not after `latest`.
  auto position = std::lower_bound(entries_.begin(), entries_.end(), latest,
                                   [](const Entry& entry, int64_t seconds) { return entry.date > seconds; });
  for (; position != entries_.end() && position->date >= earliest; ++position) {
    const std::size_t index = static_cast<std::size_t>(position - entries_.begin());
    if (Day(index) == day) return index;
  }
  return std::nullopt;
}

void StoredTracks::SetAside(std::string_view reason) const {
  StoredDocument::KeepUnreadable(kKey, text_, reason);
  WriteInitial();
}

}  // namespace Application::Core::Domain::Tracks
