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
  explicit PendingTracks(StoredTracks stored, const TagIndex& tags) {
    std::vector<DailyTrackDto> records = std::move(stored).TakeRecords();
    // Reading a track drops ids that name no tag, so writing the list back stores it without them.
    for (DailyTrackDto& record : records) record.tags = record.ResolvedTags(tags);
    records_ = std::move(records);
    days_.resize(records_.size());
  }

  // What the store does for one save: order the list, drop the day's tracks, append the track.
  void Apply(const DailyTrack& track) {
    SortTail();
    EraseDay(CalendarDay::Of(track.GetDate()));
    records_.push_back(DailyTrackDto(track));
    days_.push_back(std::nullopt);
    tailUnsorted_ = true;
  }

  const std::vector<DailyTrackDto>& Records() const { return records_; }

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
  const StoredTracks stored = StoredTracks::Read();
  const TagIndex tags = TagIndex::Read();
  std::vector<DailyTrack> tracks;
  tracks.reserve(stored.Size());
  for (const DailyTrackDto& record : stored.Records()) tracks.push_back(record.ToDomain(tags));
  return tracks;
}

DailyTrack DailyTracksRepository::Get(const DateTime& date) const { return Get(std::vector{date}).front(); }

std::vector<DailyTrack> DailyTracksRepository::Get(const std::vector<DateTime>& dates) const {
  const StoredTracks stored = StoredTracks::Read();
  const TagIndex tags = TagIndex::Read();
  std::vector<DailyTrack> tracks;
  tracks.reserve(dates.size());
  for (const DateTime& date : dates) {
    const std::optional<std::size_t> found = stored.FindDay(CalendarDay::Of(date));
    tracks.push_back(found ? stored.At(*found).ToDomain(tags) : DailyTrack(date));
  }
  return tracks;
}

void DailyTracksRepository::Save(const DailyTrack& track) { Save(std::vector{track}); }

void DailyTracksRepository::Save(const std::vector<DailyTrack>& tracks) {
  if (tracks.empty()) return;
  PendingTracks pending(StoredTracks::Read(), TagIndex::Read());
  for (const DailyTrack& track : tracks) pending.Apply(track);
  StoredTracks::Write(pending.Records());
}

void DailyTracksRepository::SaveAll(const std::vector<DailyTrack>& tracks) {
  std::vector<DailyTrackDto> records;
  records.reserve(tracks.size());
  for (const DailyTrack& track : tracks) records.emplace_back(track);
  StoredTracks::Write(records);
}

void DailyTracksRepository::Initialize() { StoredTracks::WriteInitial(); }

DailyTrack DailyTracksRepository::GetLastFreeHarmTrack() const {
  const StoredTracks stored = StoredTracks::Read();
  if (stored.Size() == 0) return DailyTrack(DateTime::Now());
  const auto& records = stored.Records();
  const auto harmed = std::find_if(records.begin(), records.end(), [](const DailyTrackDto& record) {
    return std::find(record.tags.begin(), record.tags.end(), "harm_no") != record.tags.end();
  });
  return (harmed != records.end() ? *harmed : records.back()).ToDomain(TagIndex::Read());
}

}  // namespace Application::Core::Domain::Tracks
