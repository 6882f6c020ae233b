#include "app/domain/learnings/OwnLearningRepository.h"

#include <algorithm>

#include "app/domain/content/GamesRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/domain/learnings/OwnLearningDto.h"
#include "app/domain/tracks/CalendarDay.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Learnings {
namespace {

namespace Json = Morvane::Storage::Json;
using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;

// The seconds of 0001-01-01 and 9999-12-31 23:59:59 UTC: dates outside cannot be shown.
constexpr int64_t kEarliestSeconds = -62'135'596'800;
constexpr int64_t kLatestSeconds = 253'402'300'799;

std::optional<LearningPtr> Resolve(const OwnLearningDto& record) {
  const std::optional<LearningType> type = LearningTypeOf(record.type);
  if (!type) return std::nullopt;
  switch (*type) {
    case LearningType::Quote:
      if (auto quote = Content::QuotesRepository::GetQuote(record.id)) return *quote;
      return std::nullopt;
    case LearningType::Story:
      if (auto story = Content::StoriesRepository::GetStory(record.id)) return *story;
      return std::nullopt;
    case LearningType::Game:
      if (auto game = Content::GamesRepository::Get(record.id)) return *game;
      return std::nullopt;
  }
  return std::nullopt;
}

// A stable sort on the seconds, newest first. The list is stored in the order the items were
// received, oldest first, so that common case is turned round in linear time: the whole list is
// reversed, then each run of equal seconds back, which keeps their stored order.
void SortNewestFirst(std::vector<OwnLearningRepository::Entry>& entries) {
  const auto older = [](const auto& a, const auto& b) { return a.seconds < b.seconds; };
  if (!std::is_sorted(entries.begin(), entries.end(), older)) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
    return;
  }
  std::reverse(entries.begin(), entries.end());
  for (auto run = entries.begin(); run != entries.end();) {
    const auto end = std::find_if(
        run, entries.end(), [&run](const auto& entry) { return entry.seconds != run->seconds; });
    std::reverse(run, end);
    run = end;
  }
}

std::vector<OwnLearningRepository::Entry> ReadArray(const Json::JsonDocument& document) {
  const Json::JsonArray array = document.Root().AsArray();
  std::vector<OwnLearningRepository::Entry> entries;
  entries.reserve(array.Size());
  for (Json::JsonValue item : array) {
    if (!item.IsObject()) continue;
    const std::optional<OwnLearningDto> record = OwnLearningDto::Read(item.AsObject());
    if (!record || record->date < kEarliestSeconds || record->date > kLatestSeconds) continue;
    if (std::optional<LearningPtr> learning = Resolve(*record)) {
      entries.push_back({std::move(*learning), record->date});
    }
  }
  SortNewestFirst(entries);
  return entries;
}

OwnLearning ToOwnLearning(const OwnLearningRepository::Entry& entry) {
  return OwnLearning(entry.learning, Morvane::Utils::FromUnixSeconds(entry.seconds));
}

// The stored text with `record` appended as its last element; nothing when the text is not an
// array.
std::optional<std::string> Appended(const std::string& text, const std::string& record) {
  try {
    const Json::JsonDocument document = Json::JsonDocument::Parse(text);
    if (!document.Root().IsArray()) return std::nullopt;
    const bool empty = document.Root().AsArray().Size() == 0;
    const std::size_t close = text.find_last_of(']');
    return text.substr(0, close) + (empty ? "" : ",") + record + "]";
  } catch (const Json::JsonParseError&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<OwnLearningRepository::Entry> OwnLearningRepository::ReadEntries() const {
  return StoredDocument::Read(StorageKey, "[]", ReadArray, std::vector<Entry>{});
}

std::vector<OwnLearning> OwnLearningRepository::GetAll() const {
  std::vector<OwnLearning> list;
  const std::vector<Entry> entries = ReadEntries();
  list.reserve(entries.size());
  for (const Entry& entry : entries) list.push_back(ToOwnLearning(entry));
  return list;
}

std::vector<OwnLearning> OwnLearningRepository::GetAll(LearningType type) const {
  std::vector<OwnLearning> list;
  for (const Entry& entry : ReadEntries()) {
    if (entry.learning->GetType() == type) list.push_back(ToOwnLearning(entry));
  }
  return list;
}

std::vector<std::string> OwnLearningRepository::GetAllIds(LearningType type) const {
  std::vector<std::string> ids;
  for (const Entry& entry : ReadEntries()) {
    if (entry.learning->GetType() == type) ids.push_back(entry.learning->GetId());
  }
  return ids;
}

bool OwnLearningRepository::Add(const OwnLearning& ownLearning) const {
  const std::string record = Json::JsonWriter::Write(OwnLearningDto::From(ownLearning).Write());
  const std::optional<std::string> text = StoredDocument::StoredText(StorageKey, "[]");
  std::optional<std::string> appended;
  if (text) appended = Appended(*text, record);
  if (!appended) {
    // What is stored cannot take another record: keep it aside before starting a new list, and
    // write nothing over it when no copy could be made.
    if (text && !StoredDocument::KeepUnreadable(StorageKey, *text, "not a JSON array").kept) {
      return false;
    }
    appended = "[" + record + "]";
  }
  return StorageService::SaveString(StorageKey, *appended);
}

bool OwnLearningRepository::SaveAll(const std::vector<OwnLearning>& list) const {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const OwnLearning& learning : list) array.push_back(OwnLearningDto::From(learning).Write());
  return StorageService::SaveString(StorageKey, Json::JsonWriter::Write(array));
}

bool OwnLearningRepository::HasLearningToday() const {
  const int64_t today = Tracks::CalendarDay::Of(Morvane::Utils::DateTime::Now());
  const std::vector<Entry> entries = ReadEntries();
  return std::any_of(entries.begin(), entries.end(), [today](const Entry& entry) {
    return Tracks::CalendarDay::OfUnixSeconds(entry.seconds) == today;
  });
}

}  // namespace Application::Core::Domain::Learnings
