#pragma once

#include <cstddef>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"

namespace Application::Core::Domain::Tracks {

// All check-ins, one JSON array under "daily_tracks", at most one track per local calendar day.
// A day without a stored track is answered with a new empty track that is stored only when
// someone saves it.
//
// Every call reads and parses the stored document once, whatever it asks for, and every track
// handed out is a new object: nothing is cached between calls, so a save anywhere is seen by the
// next read everywhere. Tag ids that no longer name a tag (a deleted custom tag) are dropped on
// reading, and the next save rewrites the document without them; while the user's own tag list
// cannot be read, saves keep such ids as they are.
//
// Writes answer whether the store kept them; StorageService::LastWriteFailure says why not.
//
// Main thread only, like the store beneath it.
class DailyTracksRepository {
 public:
  // Newest first; records with the same seconds keep their stored order.
  std::vector<DailyTrack> GetAll() const;
  // The `count` newest tracks (fewer when fewer are stored), newest first, without turning the
  // older ones into objects.
  std::vector<DailyTrack> GetNewest(std::size_t count) const;
  // The stored track of `date`'s calendar day, or a new empty track dated `date` (time of day
  // included). Stores nothing.
  DailyTrack Get(const Morvane::Utils::DateTime& date) const;
  // Get for each date, in order, from one reading of the store.
  std::vector<DailyTrack> Get(const std::vector<Morvane::Utils::DateTime>& dates) const;

  // Stores the track in place of the record it was read from (a new track is added); the saved
  // track goes last. A record stored for another moment is never removed, even when it falls on
  // the same local day after a time-zone change: reads show that day's newest, and the other
  // comes back when the zone does.
  bool Save(const DailyTrack& track);
  // The document that saving the tracks one after another would leave, in one read and one
  // durable write, so moving the counter's start back years does not cost a write per day.
  bool Save(const std::vector<DailyTrack>& tracks);
  // Writes exactly these tracks, in this order.
  bool SaveAll(const std::vector<DailyTrack>& tracks);
  // Writes a list of one new empty track dated now.
  bool Initialize();

  // The counter's start: the newest track tagged "harm_no", else the oldest track.
  DailyTrack GetLastFreeHarmTrack() const;
};

}  // namespace Application::Core::Domain::Tracks
