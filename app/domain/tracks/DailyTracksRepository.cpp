#include "app/domain/tracks/DailyTracksRepository.h"

#include <algorithm>
#include <optional>

#include "app/domain/tracks/CalendarDay.h"
#include "app/domain/tracks/DailyTrackDto.h"
#include "app/domain/tracks/StoredTracks.h"
#include "app/domain/tracks/TagIndex.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Utils::DateTime;

namespace {

// The stored list while saves are applied to it: newest first, except that the track saved
// last sits at the end, as the store leaves it.
class PendingTracks {
 public:
  PendingTracks(const StoredTracks& stored, const TagIndex& tags) : tags_(tags) {
    records_.reserve(stored.Size() + 1);
    for (std::size_t i = 0; i < stored.Size(); ++i) {
      DailyTrackDto record = stored.Record(i);
      // Reading a track drops ids that name no tag, so writing the list back stores it without
      // them; while the user's own tags cannot be read such an id may be theirs, and stays.
      if (tags.IsComplete()) {
        std::erase_if(record.tags, [&tags](const std::string& id) { return !tags.Contains(id); });
      }
      records_.push_back(std::move(record));
    }
  }

  // What the store does for one save: order the list, take out the record the track was read
  // from (and one stored for the very second it is saved at, an earlier save of the same
  // track), append the track. A new track also takes the place of its day's empty records,
  // which hold nothing anyone wrote. Every other record stays, even when it falls on the same
  // local day in today's time zone: a zone change must never cost a check-in.
  void Apply(const DailyTrack& track) {
    SortTail();
    DailyTrackDto saved(track);
    std::vector<std::string> unresolved;
    const std::optional<int64_t> origin = track.GetStoredSeconds();
    if (origin) {
      unresolved = TakeUnresolvedIds(*origin);
      Erase(*origin);
    } else {
      EraseEmptyOnDay(CalendarDay::Of(track.GetDate()));
    }
    if (origin != saved.date) Erase(saved.date);
    // Ids the screen never saw (the user's own tags while their list cannot be read) go back in.
    for (std::string& id : unresolved) {
      if (std::find(saved.tags.begin(), saved.tags.end(), id) == saved.tags.end())
        saved.tags.push_back(std::move(id));
    }
    records_.push_back(std::move(saved));
    tailUnsorted_ = true;
  }

  std::vector<DailyTrackDto> TakeRecords() && { return std::move(records_); }

 private:
  // A stable sort of a list that is in order but for its last record: that record moves to just
  // after every record with the same or a later date.
  void SortTail() {
    if (!tailUnsorted_ || records_.size() < 2) return;
    const int64_t date = records_.back().date;
    const auto position =
        std::upper_bound(records_.begin(), records_.end() - 1, date,
                         [](int64_t d, const DailyTrackDto& r) { return d > r.date; });
    std::rotate(position, records_.end() - 1, records_.end());
    tailUnsorted_ = false;
  }

  // The first record, in reading order, stored with exactly these seconds.
  std::vector<DailyTrackDto>::iterator FindSeconds(int64_t seconds) {
    const auto position =
        std::lower_bound(records_.begin(), records_.end(), seconds,
                         [](const DailyTrackDto& r, int64_t wanted) { return r.date > wanted; });
    return position != records_.end() && position->date == seconds ? position : records_.end();
  }

  std::vector<std::string> TakeUnresolvedIds(int64_t seconds) {
    std::vector<std::string> ids;
    const auto found = FindSeconds(seconds);
    if (tags_.IsComplete() || found == records_.end()) return ids;
    for (const std::string& id : found->tags) {
      if (!tags_.Contains(id)) ids.push_back(id);
    }
    return ids;
  }

  void Erase(int64_t seconds) {
    const auto found = FindSeconds(seconds);
    if (found != records_.end()) records_.erase(found);
  }

  void EraseEmptyOnDay(int64_t day) {
    const int64_t earliest = CalendarDay::EarliestUnixSeconds(day);
    const int64_t latest = CalendarDay::LatestUnixSeconds(day);
    std::erase_if(records_, [&](const DailyTrackDto& r) {
      const bool empty = r.tags.empty() && r.notes.empty() && !r.pledged;
      return empty && r.date >= earliest && r.date <= latest &&
             CalendarDay::OfUnixSeconds(r.date) == day;
    });
  }

  const TagIndex& tags_;
  std::vector<DailyTrackDto> records_;
  bool tailUnsorted_ = false;
};

}  // namespace

std::vector<DailyTrack> DailyTracksRepository::GetAll() const {
  const std::shared_ptr<const StoredTracks> reading = StoredTracks::Read();
  const StoredTracks& stored = *reading;
  const TagIndex tags = TagIndex::Read();
  std::vector<DailyTrack> tracks;
  tracks.reserve(stored.Size());
  for (std::size_t i = 0; i < stored.Size(); ++i) tracks.push_back(stored.Record(i).ToDomain(tags));
  return tracks;
}

std::vector<DailyTrack> DailyTracksRepository::GetNewest(std::size_t count) const {
  const std::shared_ptr<const StoredTracks> reading = StoredTracks::Read();
  const StoredTracks& stored = *reading;
  const TagIndex tags = TagIndex::Read();
  std::vector<DailyTrack> tracks;
  const std::size_t size = std::min(count, stored.Size());
  tracks.reserve(size);
  for (std::size_t i = 0; i < size; ++i) tracks.push_back(stored.Record(i).ToDomain(tags));
  return tracks;
}

DailyTrack DailyTracksRepository::Get(const DateTime& date) const {
  return Get(std::vector{date}).front();
}

std::vector<DailyTrack> DailyTracksRepository::Get(const std::vector<DateTime>& dates) const {
  const std::shared_ptr<const StoredTracks> reading = StoredTracks::Read();
  const StoredTracks& stored = *reading;
  const TagIndex tags = TagIndex::Read();
  std::vector<DailyTrack> tracks;
  tracks.reserve(dates.size());
  for (const DateTime& date : dates) {
    const std::optional<std::size_t> found = stored.FindDay(CalendarDay::Of(date));
    tracks.push_back(found ? stored.Record(*found).ToDomain(tags) : DailyTrack(date));
  }
  return tracks;
}

bool DailyTracksRepository::Save(const DailyTrack& track) { return Save(std::vector{track}); }

bool DailyTracksRepository::Save(const std::vector<DailyTrack>& tracks) {
  if (tracks.empty()) return true;
  const std::shared_ptr<const StoredTracks> reading = StoredTracks::Read();
  const StoredTracks& stored = *reading;
  // A damaged original that could not be copied aside must not be written over.
  if (!stored.MayOverwrite()) return false;
  const TagIndex tags = TagIndex::Read();
  PendingTracks pending(stored, tags);
  for (const DailyTrack& track : tracks) pending.Apply(track);
  return StoredTracks::Write(std::move(pending).TakeRecords());
}

bool DailyTracksRepository::SaveAll(const std::vector<DailyTrack>& tracks) {
  std::vector<DailyTrackDto> records;
  records.reserve(tracks.size());
  for (const DailyTrack& track : tracks) records.emplace_back(track);
  return StoredTracks::Write(records);
}

bool DailyTracksRepository::Initialize() { return StoredTracks::WriteInitial(); }

DailyTrack DailyTracksRepository::GetLastFreeHarmTrack() const {
  const std::shared_ptr<const StoredTracks> reading = StoredTracks::Read();
  const StoredTracks& stored = *reading;
  if (stored.Size() == 0) return DailyTrack(DateTime::Now());
  std::size_t start = stored.Size() - 1;
  for (std::size_t i = 0; i < stored.Size(); ++i) {
    if (stored.HasTag(i, "harm_no")) {
      start = i;
      break;
    }
  }
  return stored.Record(start).ToDomain(TagIndex::Read());
}

}  // namespace Application::Core::Domain::Tracks
