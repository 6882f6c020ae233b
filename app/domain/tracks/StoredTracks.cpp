/*
 * Turns the stored check-in text into a shared, sorted reading and decides what happens when that
 * text is missing, blank or damaged. Read answers from the kept reading while it still matches the
 * store and the zone; otherwise ReadFromStore checks the kind of value, lets Parse test the
 * records one by one, and ends in FromParsed, StartAfresh or SetAside. Damaged text is offered to
 * StoredDocument for copying before the key is rewritten, and a refused copy is remembered in the
 * reading so that MayOverwrite can try again. The lookups work on positions in the sorted entries,
 * not on positions in the stored array.
 */
#include "app/domain/tracks/StoredTracks.h"

#include <algorithm>
#include <stdexcept>

#include "app/domain/tracks/CalendarDay.h"
#include "app/domain/tracks/DailyTracksJson.h"
#include "app/domain/tracks/UnreadableTracksNotice.h"
#include "core/time/Clock.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

namespace {

// An empty text gives npos as well, so it counts as blank; the four characters are the whitespace
// JSON allows.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string InitialText() {
  return DailyTracksJson::Write({DailyTrackDto(DailyTrack(Morvane::Utils::DateTime::Now()))});
}

}  // namespace

StoredTracks::StoredTracks(std::string text, Json::JsonDocument document,
                           std::vector<Entry> entries)
    : text_(std::move(text)), document_(std::move(document)), entries_(std::move(entries)) {
  // Dates 100, 300, 300 become 300, 300, 100, the two equal ones in stored order. FindDay's binary
  // search relies on this descending order.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.date > b.date; });
}

// Only reads, never writes. Failures are caught at two levels: a bad record costs that record,
// while text that is not a JSON array costs the whole reading. Three records with a damaged second
// one give two entries, skipped 1 and that record's reason.
StoredTracks::Parsed StoredTracks::Parse(std::string_view text) {
  Parsed parsed;
  try {
    parsed.document = Json::JsonDocument::Parse(text);
    const Json::JsonArray array = parsed.document->Root().AsArray();
    parsed.entries.reserve(array.Size());
    for (Json::JsonValue item : array) {
      try {
        const Json::JsonObject object = item.AsObject();
        parsed.entries.push_back({DailyTrackDto::Check(object), object, std::nullopt});
      } catch (const Json::JsonParseError& error) {
        // The first failure is the one reported; later ones only add to the count.
        if (parsed.reason.empty()) parsed.reason = error.what();
        ++parsed.skipped;
      }
    }
  } catch (const Json::JsonParseError& error) {
    // A missing document is how callers tell unreadable text from a list that merely has no usable
    // records.
    parsed.document.reset();
    parsed.entries.clear();
    parsed.reason = error.what();
  }
  return parsed;
}

// The document must be present, since it is dereferenced unchecked; callers test it first.
StoredTracks StoredTracks::FromParsed(std::string text, Parsed parsed) {
  StoredTracks stored(std::move(text), std::move(*parsed.document), std::move(parsed.entries));
  stored.skipped_ = parsed.skipped;
  return stored;
}

// Goes through text and Parse like a stored list, so the lookups need no special case for it. The
// inMemory_ mark keeps Read from holding on to it.
StoredTracks StoredTracks::InMemoryOnly() {
  std::string text = InitialText();
  Parsed parsed = Parse(text);
  // Only a fault of ours could make our own text unreadable.
  if (!parsed.document || parsed.entries.empty())
    throw std::logic_error("a new daily_tracks document is unreadable");
  StoredTracks stored = FromParsed(std::move(text), std::move(parsed));
  stored.inMemory_ = true;
  return stored;
}

// Replaces whatever is under the key, so it may be called only when the old text held no records
// or its copy is kept. The new list is read back from the store, which makes text_ the stored text
// that Read later compares with.
StoredTracks StoredTracks::StartAfresh() {
  if (WriteInitial()) {
    std::string text = StorageService::GetString(kKey, "");
    Parsed parsed = Parse(text);
    if (parsed.document && !parsed.entries.empty())
      return FromParsed(std::move(text), std::move(parsed));
  }
  return InMemoryOnly();
}

StoredTracks StoredTracks::SetAside(std::string text, std::string_view reason) {
  const StoredDocument::KeptAside aside = StoredDocument::KeepUnreadable(kKey, text, reason);
  // The 0 says that the whole list was unreadable. Raising only for a new copy keeps repeated
  // readings of the same damage from leaving another notice.
  if (aside.isNew) UnreadableTracksNotice::Raise(aside.key, 0);
  if (aside.kept) return StartAfresh();
  StoredTracks stored = InMemoryOnly();
  // Text left here makes MayOverwrite retry the copy and stops Read from keeping this reading.
  stored.unkeptText_ = std::move(text);
  stored.unkeptReason_ = reason;
  return stored;
}

namespace {

// The reading kept between operations and what it was read under.
struct KeptReading {
  StorageService::KeyVersion version;
  std::string zone;
  std::shared_ptr<const StoredTracks> tracks;
};

// Created on first use and never destroyed, so it stays valid while other static objects are torn
// down at exit.
KeptReading& Kept() {
  static auto* kept = new KeptReading();
  return *kept;
}

}  // namespace

std::shared_ptr<const StoredTracks> StoredTracks::Read() {
  KeptReading& kept = Kept();
  // Days are worked out in the zone of the reading, so a new zone needs a new reading.
  const std::string zone = Platform::Clock::Current().TimeZone();
  const StorageService::KeyVersion version = StorageService::VersionOf(kKey);
  // Writes to other keys (the day's learning, a setting) leave the text as it was.
  if (kept.tracks && kept.version == version && kept.zone == zone) return kept.tracks;
  // The same text written again: comparing it is far cheaper than parsing ten years of
  // check-ins again.
  if (kept.tracks && kept.version.store == version.store && kept.zone == zone &&
      StorageService::KindOf(kKey) == Platform::ValueKind::String &&
      StorageService::GetString(kKey, "") == kept.tracks->text_) {
    // Taking over the new version lets the next Read answer from the cheap version check without
    // comparing texts again.
    kept.version = version;
    return kept.tracks;
  }
  auto tracks = std::make_shared<const StoredTracks>(ReadFromStore());
  // A reading held only in memory (the store refused it) is never kept: it is dated now.
  if (tracks->unkeptText_.empty() && !tracks->inMemory_) {
    // The version is asked for again because ReadFromStore may itself have written a fresh list;
    // the one taken above would then be out of date.
    kept = {StorageService::VersionOf(kKey), zone, tracks};
  } else {
    // With nothing kept, the next Read goes back to the store and tries again to store a list or
    // copy the damaged text.
    kept = {};
  }
  return tracks;
}

StoredTracks StoredTracks::ReadFromStore() {
  const std::optional<Platform::ValueKind> kind = StorageService::KindOf(kKey);
  if (kind && *kind != Platform::ValueKind::String) {
    return SetAside(StorageService::GetAnyAsText(kKey), "it is stored as a number, not as text");
  }
  // A missing key becomes empty text and takes the same path as a blank one.
  std::string text = kind ? StorageService::GetString(kKey, "") : "";
  if (IsBlank(text)) return StartAfresh();

  Parsed parsed = Parse(text);
  if (!parsed.document) return SetAside(std::move(text), parsed.reason);
  if (parsed.skipped == 0) {
    // A valid but empty array arrives here: no record was skipped, and nothing is lost by
    // replacing it.
    if (parsed.entries.empty()) return StartAfresh();
    return FromParsed(std::move(text), std::move(parsed));
  }

  // Some records are damaged: the readable ones stay in use, the whole text goes aside.
  const StoredDocument::KeptAside aside = StoredDocument::KeepUnreadable(kKey, text, parsed.reason);
  // With five records of which two are damaged, the notice says 2 and the other three stay in use.
  if (aside.isNew) UnreadableTracksNotice::Raise(aside.key, static_cast<int64_t>(parsed.skipped));
  if (aside.kept && parsed.entries.empty()) return StartAfresh();
  // Both values are copied out first because parsed may be moved from in the next statement.
  const std::string reason = parsed.reason;
  const std::size_t skipped = parsed.skipped;
  StoredTracks stored =
      parsed.entries.empty() ? InMemoryOnly() : FromParsed(text, std::move(parsed));
  // Set here for the in-memory list too, which starts with a count of 0, so a later notice from
  // MayOverwrite gives the right number.
  stored.skipped_ = skipped;
  if (!aside.kept) {
    stored.unkeptText_ = std::move(text);
    stored.unkeptReason_ = reason;
  }
  return stored;
}

// The waiting text is not cleared after a successful copy, so a later call asks for the copy
// again; isNew decides whether another notice is due.
bool StoredTracks::MayOverwrite() const {
  if (unkeptText_.empty()) return true;
  const StoredDocument::KeptAside aside =
      StoredDocument::KeepUnreadable(kKey, unkeptText_, unkeptReason_);
  if (aside.isNew) UnreadableTracksNotice::Raise(aside.key, static_cast<int64_t>(skipped_));
  return aside.kept;
}

// MayOverwrite is not consulted here, so it has to be asked before a reading is replaced. The kept
// reading is not touched either: the next Read notices the change through the key's version.
bool StoredTracks::Write(const std::vector<DailyTrackDto>& records) {
  return StorageService::SaveString(kKey, DailyTracksJson::Write(records));
}

bool StoredTracks::WriteInitial() {
  return Write({DailyTrackDto(DailyTrack(Morvane::Utils::DateTime::Now()))});
}

// The index is a position in newest-first order and must be below Size(); it is not checked.
DailyTrackDto StoredTracks::Record(std::size_t index) const {
  return DailyTrackDto::FromJson(entries_[index].object);
}

// Looks at the JSON array directly, without building a DailyTrackDto; a record without "tags"
// answers false.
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
  // Filled in through a const reading that callers share, which relies on use from one thread. The
  // stored day holds for the zone of the reading, and Read makes a new one when the zone changes.
  if (!entry.day) entry.day = CalendarDay::OfUnixSeconds(entry.date);
  return *entry.day;
}

// The two bounds only narrow the search; Day decides. With dates 900, 700, 500 and bounds 600 to
// 800, the search starts at 700, and only that record is converted; if its day differs, 500 ends
// the loop and the answer is nullopt.
std::optional<std::size_t> StoredTracks::FindDay(int64_t day) const {
  const int64_t latest = CalendarDay::LatestUnixSeconds(day);
  const int64_t earliest = CalendarDay::EarliestUnixSeconds(day);
  // Newest first: the candidates start at the first record not after `latest`.
  auto position =
      std::lower_bound(entries_.begin(), entries_.end(), latest,
                       [](const Entry& entry, int64_t seconds) { return entry.date > seconds; });
  for (; position != entries_.end() && position->date >= earliest; ++position) {
    const std::size_t index = static_cast<std::size_t>(position - entries_.begin());
    if (Day(index) == day) return index;
  }
  return std::nullopt;
}

}  // namespace Application::Core::Domain::Tracks
