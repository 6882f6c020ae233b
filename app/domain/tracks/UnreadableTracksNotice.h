#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Application::Core::Domain::Tracks {

// A note left for the person when check-ins could not be read: where the copy of the stored
// text was kept and how many records were left out (0 when the whole list could not be read).
// Home shows it once and then takes it away, so a damaged store is never passed over in silence
// and never mentioned twice.
class UnreadableTracksNotice {
 public:
  static constexpr const char* kKey = "unreadable_tracks_notice";

  struct Notice {
    std::string keptAs;
    int64_t skipped = 0;
  };

  static void Raise(const std::string& keptAs, int64_t skipped);
  // The notice left, if any, removed from the store as it is handed over.
  static std::optional<Notice> Take();
};

}  // namespace Application::Core::Domain::Tracks
