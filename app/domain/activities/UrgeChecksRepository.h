#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Application::Core::Domain::Activities {

// One answer to "Has the urge passed?": when (whole seconds since 1970, UTC), the answer
// ("yes", "little" or "no") and the id of the activity done last before the question.
struct UrgeCheckEntry {
  int64_t date = 0;
  std::string answer;
  std::string activity;
  bool operator==(const UrgeCheckEntry&) const = default;
};

// The answers kept on the device under "urge_checks": a compact JSON array of
// {"date","answer","activity"}, oldest first, trimmed to the newest kMaxEntries. They are the
// user's own record and are never sent anywhere. An unreadable document is kept aside (see
// StoredDocument) and the list starts again empty.
class UrgeChecksRepository {
 public:
  static constexpr const char* kKey = "urge_checks";
  static constexpr size_t kMaxEntries = 1000;

  std::vector<UrgeCheckEntry> GetAll() const;
  // Appends the entry, dropping the oldest beyond kMaxEntries, and writes the whole document.
  void Add(const UrgeCheckEntry& entry);
};

}  // namespace Application::Core::Domain::Activities
