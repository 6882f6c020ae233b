// "daily_tracks", the check-ins of every day, read the way home, the journal and statistics read
// it; then one save, which must leave a document that reads again.
#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/domain/tracks/StoredTracks.h"
#include "tests/fuzz/StoredInput.h"

namespace Tracks = Application::Core::Domain::Tracks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Tracks::StoredTracks::kKey, Fuzz::Text(data, size));
  const auto stored = Tracks::StoredTracks::Read();
  for (std::size_t i = 0; i < stored->Size(); ++i) {
    (void)stored->Record(i);
    (void)stored->Day(i);
    (void)stored->HasTag(i, "happy");
  }
  Tracks::DailyTracksRepository repository;
  const auto tracks = repository.GetAll();
  (void)repository.GetLastFreeHarmTrack();
  if (!tracks.empty() && stored->MayOverwrite()) {
    repository.Save(tracks.front());
    (void)repository.GetAll();
  }
  return 0;
}
