#include "app/domain/tracks/StoredTracks.h"

#include <algorithm>
#include <string>

#include "app/domain/tracks/CalendarDay.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

StoredTracks::StoredTracks(std::vector<DailyTrackDto> records)
    : records_(std::move(records)), days_(records_.size()) {
  std::stable_sort(records_.begin(), records_.end(),
                   [](const DailyTrackDto& a, const DailyTrackDto& b) { return a.date > b.date; });
}

std::optional<std::vector<DailyTrackDto>> StoredTracks::Parse(std::string_view text) {
  try {
    const Json::JsonDocument document = Json::JsonDocument::Parse(text);
    const Json::JsonArray array = document.Root().AsArray();
    std::vector<DailyTrackDto> records;
    records.reserve(array.Size());
    for (Json::JsonValue item : array) records.push_back(DailyTrackDto::FromJson(item.AsObject()));
    return records;
  } catch (const Json::JsonParseError& error) {
    StoredDocument::KeepUnreadable(kKey, text, error.what());
    return std::nullopt;
  }
}

StoredTracks StoredTracks::Read() {
  const std::string text = StorageService::GetString(kKey, "");
  std::optional<std::vector<DailyTrackDto>> records;
  if (!IsBlank(text)) records = Parse(text);
  if (!records || records->empty()) {
    WriteInitial();
    records = Parse(StorageService::GetString(kKey, ""));
  }
  return StoredTracks(std::move(records).value_or(std::vector<DailyTrackDto>{}));
}

void StoredTracks::Write(const std::vector<DailyTrackDto>& records) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const DailyTrackDto& record : records) array.push_back(record.ToJson());
  StorageService::SaveString(kKey, Json::JsonWriter::Write(array));
}

void StoredTracks::WriteInitial() {
  Write({DailyTrackDto(DailyTrack(Morvane::Utils::DateTime::Now()))});
}

std::pair<std::size_t, std::size_t> StoredTracks::Near(int64_t day) const {
  const int64_t latest = CalendarDay::LatestUnixSeconds(day);
  const int64_t earliest = CalendarDay::EarliestUnixSeconds(day);
  // Newest first: the range starts at the first record not after `latest`.
  const auto first = std::lower_bound(records_.begin(), records_.end(), latest,
                                      [](const DailyTrackDto& r, int64_t s) { return r.date > s; });
  const auto last = std::upper_bound(first, records_.end(), earliest,
                                     [](int64_t s, const DailyTrackDto& r) { return s > r.date; });
  return {static_cast<std::size_t>(first - records_.begin()),
          static_cast<std::size_t>(last - records_.begin())};
}

bool StoredTracks::IsOnDay(std::size_t index, int64_t day) const {
  std::optional<int64_t>& known = days_[index];
  if (!known) known = CalendarDay::OfUnixSeconds(records_[index].date);
  return *known == day;
}

std::optional<std::size_t> StoredTracks::FindDay(int64_t day) const {
  const auto [first, last] = Near(day);
  for (std::size_t index = first; index < last; ++index) {
    if (IsOnDay(index, day)) return index;
  }
  return std::nullopt;
}

}  // namespace Application::Core::Domain::Tracks
