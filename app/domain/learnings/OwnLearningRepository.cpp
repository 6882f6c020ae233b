#include "app/domain/learnings/OwnLearningRepository.h"

#include <algorithm>
#include <cstdint>
#include <memory>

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

// The entry a record reads as; nothing for a record that is skipped on reading.
std::optional<OwnLearningRepository::Entry> EntryOf(const OwnLearningDto& record) {
  if (record.date < kEarliestSeconds || record.date > kLatestSeconds) return std::nullopt;
  std::optional<LearningPtr> learning = Resolve(record);
  if (!learning) return std::nullopt;
  return OwnLearningRepository::Entry{std::move(*learning), record.date};
}

std::vector<OwnLearningRepository::Entry> ReadArray(const Json::JsonDocument& document) {
  const Json::JsonArray array = document.Root().AsArray();
  std::vector<OwnLearningRepository::Entry> entries;
  entries.reserve(array.Size());
  for (Json::JsonValue item : array) {
    if (!item.IsObject()) continue;
    const std::optional<OwnLearningDto> record = OwnLearningDto::Read(item.AsObject());
    if (!record) continue;
    if (std::optional<OwnLearningRepository::Entry> entry = EntryOf(*record)) {
      entries.push_back(std::move(*entry));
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

// The entries last read and the store state they were read in. Someone who has opened the app
// daily for ten years has 3,650 learnings, and home asks about them four times as it opens.
struct KeptEntries {
  StorageService::KeyVersion version;
  std::shared_ptr<const std::vector<OwnLearningRepository::Entry>> entries;
  // The stored array has no element at all, readable or not.
  bool emptyArray = true;

  bool IsCurrent() const {
    return entries && version == StorageService::VersionOf(OwnLearningRepository::StorageKey);
  }
};

KeptEntries& Kept() {
  static auto* kept = new KeptEntries();
  return *kept;
}

// `entries` with `entry` where a reading of the text with it appended would put it: newest
// first, after the entries of the same second, which were stored before it.
std::vector<OwnLearningRepository::Entry> WithAppended(
    const std::vector<OwnLearningRepository::Entry>& entries, OwnLearningRepository::Entry entry) {
  std::vector<OwnLearningRepository::Entry> longer;
  longer.reserve(entries.size() + 1);
  const auto older = std::find_if(entries.begin(), entries.end(), [&entry](const auto& kept) {
    return kept.seconds < entry.seconds;
  });
  longer.insert(longer.end(), entries.begin(), older);
  longer.push_back(std::move(entry));
  longer.insert(longer.end(), older, entries.end());
  return longer;
}

}  // namespace

std::shared_ptr<const std::vector<OwnLearningRepository::Entry>>
OwnLearningRepository::ReadEntries() const {
  KeptEntries& kept = Kept();
  if (kept.IsCurrent()) return kept.entries;
  const StorageService::KeyVersion version = StorageService::VersionOf(StorageKey);
  bool emptyArray = true;
  std::optional<std::vector<Entry>> read = StoredDocument::TryRead<std::vector<Entry>>(
      StorageKey, "[]", [&emptyArray](const Json::JsonDocument& document) {
        std::vector<Entry> entries = ReadArray(document);
        emptyArray = document.Root().AsArray().Size() == 0;
        return entries;
      });
  if (!read) {
    // An unreadable text is read again next time, so that keeping it aside is tried again too.
    kept = {};
    return std::make_shared<const std::vector<Entry>>();
  }
  kept = {version, std::make_shared<const std::vector<Entry>>(std::move(*read)), emptyArray};
  return kept.entries;
}

std::vector<OwnLearning> OwnLearningRepository::GetAll() const {
  std::vector<OwnLearning> list;
  const auto entries = ReadEntries();
  list.reserve(entries->size());
  for (const Entry& entry : *entries) list.push_back(ToOwnLearning(entry));
  return list;
}

std::vector<OwnLearning> OwnLearningRepository::GetAll(LearningType type) const {
  std::vector<OwnLearning> list;
  const auto entries = ReadEntries();
  for (const Entry& entry : *entries) {
    if (entry.learning->GetType() == type) list.push_back(ToOwnLearning(entry));
  }
  return list;
}

std::vector<std::string> OwnLearningRepository::GetAllIds(LearningType type) const {
  std::vector<std::string> ids;
  const auto entries = ReadEntries();
  for (const Entry& entry : *entries) {
    if (entry.learning->GetType() == type) ids.push_back(entry.learning->GetId());
  }
  return ids;
}

bool OwnLearningRepository::Add(const OwnLearning& ownLearning) const {
  const OwnLearningDto dto = OwnLearningDto::From(ownLearning);
  const std::string record = Json::JsonWriter::Write(dto.Write());
  KeptEntries& kept = Kept();
  // A current reading was read from this very text, so the text is an array already.
  const bool current = kept.IsCurrent();
  const std::optional<std::string> text = StoredDocument::StoredText(StorageKey, "[]");
  std::optional<std::string> appended;
  if (text && current) {
    appended =
        text->substr(0, text->find_last_of(']')) + (kept.emptyArray ? "" : ",") + record + "]";
  } else if (text) {
    appended = Appended(*text, record);
  }
  if (!appended) {
    // What is stored cannot take another record: keep it aside before starting a new list, and
    // write nothing over it when no copy could be made.
    if (text && !StoredDocument::KeepUnreadable(StorageKey, *text, "not a JSON array").kept) {
      return false;
    }
    appended = "[" + record + "]";
  }
  if (!StorageService::SaveString(StorageKey, *appended)) return false;
  // The reading goes on from what was stored, without reading ten years of records again.
  if (current) {
    std::optional<Entry> entry = EntryOf(dto);
    kept = {StorageService::VersionOf(StorageKey),
            entry ? std::make_shared<const std::vector<Entry>>(
                        WithAppended(*kept.entries, std::move(*entry)))
                  : kept.entries,
            false};
  }
  return true;
}

bool OwnLearningRepository::SaveAll(const std::vector<OwnLearning>& list) const {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const OwnLearning& learning : list) array.push_back(OwnLearningDto::From(learning).Write());
  return StorageService::SaveString(StorageKey, Json::JsonWriter::Write(array));
}

bool OwnLearningRepository::HasLearningToday() const {
  const int64_t today = Tracks::CalendarDay::Of(Morvane::Utils::DateTime::Now());
  // Newest first, so the days only fall from the first entry before today on.
  const auto entries = ReadEntries();
  for (const Entry& entry : *entries) {
    const int64_t day = Tracks::CalendarDay::OfUnixSeconds(entry.seconds);
    if (day == today) return true;
    if (day < today) return false;
  }
  return false;
}

}  // namespace Application::Core::Domain::Learnings
