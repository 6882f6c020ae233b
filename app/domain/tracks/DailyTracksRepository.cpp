#include "app/domain/tracks/DailyTracksRepository.h"

#include <algorithm>
#include <optional>

#include "app/domain/tracks/CalendarDay.h"
#include "app/domain/tracks/DailyTrackDto.h"
#include "app/domain/tracks/StoredTracks.h"
#include "app/domain/tracks/TagIndex.h"
#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Utils::DateTime;
namespace Json = Morvane::Storage::Json;

namespace {

// Runs `use` on a fresh reading of the store. A record that turns out damaged once it is read
// whole sets the document aside, exactly as an unparsable one is, and the operation runs again
// on the fresh store, so no caller ever sees a half-read list.
template <typename Use>
auto WithStoredTracks(Use&& use) {
  for (int attempt = 0;; ++attempt) {
    const StoredTracks stored = StoredTracks::Read();
    try {
      return use(stored);
    } catch (const Json::JsonParseError& error) {
      if (attempt > 0) throw;
      stored.SetAside(error.what());
    }
  }
}

// The stored list while saves are applied to it: newest first, except that the track saved
// last sits at the end, as the store leaves it.
class PendingTracks {
 public:
  PendingTracks(const StoredTracks& stored, const TagIndex& tags) {
    records_.reserve(stored.Size() + 1);
    days_.reserve(stored.Size() + 1);
    for (std::size_t i = 0; i < stored.Size(); ++i) {
      DailyTrackDto record = stored.Record(i);
      // Reading a track drops ids that name no tag, so writing the list back stores it without them.
      std::erase_if(record.tags, [&tags](const std::string& id) { return !tags.Contains(id); });
      records_.push_back(std::move(record));
      days_.push_back(std::nullopt);
    }
  }

  // What the store does for one save: order the list, drop the day's tracks, append the track.
  void Apply(const DailyTrack& track) {
    SortTail();
    EraseDay(CalendarDay::Of(track.GetDate()));
    records_.push_back(DailyTrackDto(track));
    days_.push_back(std::nullopt);
    tailUnsorted_ = true;
  }

  std::vector<DailyTrackDto> TakeRecords() && { return std::move(records_); }

 private:
  // A stable sort of a list that is in order but for its last record: that record moves to just
  // after every record with the same or a later date.
  void SortTail() {
    if (!tailUnsorted_ || records_.size() < 2) return;
    const int64_t date = records_.back().date;
    const auto position = std::upper_bound(records_.begin(), records_.end() - 1, date,
                                           [](int64_t d, const DailyTrackDto& r) { return d > r.date; });
    const auto offset = position - records_.begin();
    std::rotate(position, records_.end() - 1, records_.end());
    std::rotate(days_.begin() + offset, days_.end() - 1, days_.end());
    tailUnsorted_ = false;
  }

  void EraseDay(int64_t day) {
    const int64_t earliest = CalendarDay::EarliestUnixSeconds(day);
    const int64_t latest = CalendarDay::LatestUnixSeconds(day);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      const int64_t date = records_[i].date;
      bool onDay = false;
      if (date >= earliest && date <= latest) {
        if (!days_[i]) days_[i] = CalendarDay::OfUnixSeconds(date);
        onDay = *days_[i] == day;
      }
      if (onDay) continue;
      if (kept != i) {
        records_[kept] = std::move(records_[i]);
        days_[kept] = days_[i];
      }
      ++kept;
    }
    records_.resize(kept);
    days_.resize(kept);
  }

  std::vector<DailyTrackDto> records_;
  std::vector<std::optional<int64_t>> days_;
  bool tailUnsorted_ = false;
};

}  // namespace

std::vector<DailyTrack> DailyTracksRepository::GetAll() const {
  return WithStoredTracks([](const StoredTracks& stored) {
    const TagIndex tags = TagIndex::Read();
    std::vector<DailyTrack> tracks;
    tracks.reserve(stored.Size());
    for (std::size_t i = 0; i < stored.Size(); ++i) tracks.push_back(stored.Record(i).ToDomain(tags));
    return tracks;
  });
}

DailyTrack DailyTracksRepository::Get(const DateTime& date) const { return Get(std::vector{date}).front(); }

std::vector<DailyTrack> DailyTracksRepository::Get(const std::vector<DateTime>& dates) const {
  return WithStoredTracks([&dates](const StoredTracks& stored) {
    const TagIndex tags = TagIndex::Read();
    std::vector<DailyTrack> tracks;
    tracks.reserve(dates.size());
    for (const DateTime& date : dates) {
      const std::optional<std::size_t> found = stored.FindDay(CalendarDay::Of(date));
      tracks.push_back(found ? stored.Record(*found).ToDomain(tags) : DailyTrack(date));
    }
    return tracks;
  });
}

void DailyTracksRepository::Save(const DailyTrack& track) { Save(std::vector{track}); }

void DailyTracksRepository::Save(const std::vector<DailyTrack>& tracks) {
  if (tracks.empty()) return;
  // Every record is read whole before anything is written, so a damaged one is set aside first.
  const std::vector<DailyTrackDto> records = WithStoredTracks([&tracks](const StoredTracks& stored) {
    PendingTracks pending(stored, TagIndex::Read());
    for (const DailyTrack& track : tracks) pending.Apply(track);
    return std::move(pending).TakeRecords();
  });
  StoredTracks::Write(records);
}

void DailyTracksRepository::SaveAll(const std::vector<DailyTrack>& tracks) {
  std::vector<DailyTrackDto> records;
  records.reserve(tracks.size());
  for (const DailyTrack& track : tracks) records.emplace_back(track);
  StoredTracks::Write(records);
}

void DailyTracksRepository::Initialize() { StoredTracks::WriteInitial(); }

DailyTrack DailyTracksRepository::GetLastFreeHarmTrack() const {
  return WithStoredTracks([](const StoredTracks& stored) {
    if (stored.Size() == 0) return DailyTrack(DateTime::Now());
    std::size_t start = stored.Size() - 1;
    for (std::size_t i = 0; i < stored.Size(); ++i) {
      if (stored.HasTag(i, "harm_no")) {
        start = i;
        break;
      }
    }
    return stored.Record(start).ToDomain(TagIndex::Read());
  });
}

}  // namespace Application::Core::Domain::Tracks
