// "notifications", what the library has scheduled, read the way a channel is cancelled; then one
// added and one removed, each of which must leave a list that reads again with nothing else lost.
#include <algorithm>
#include <cstdlib>

#include "libs/notifications/NotificationsRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace Notifications = Morvane::Notifications;
using Notifications::Notification;
using Notifications::NotificationsRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(NotificationsRepository::StorageKey, Fuzz::Text(data, size));
  const auto all = NotificationsRepository::GetAll();
  (void)NotificationsRepository::GetAll("reminders");
  const Notification fuzzed("fuzzed", "reminders");
  if (!NotificationsRepository::Add(fuzzed)) return 0;
  auto expected = all;
  expected.push_back(fuzzed);
  if (NotificationsRepository::GetAll() != expected) std::abort();
  if (!all.empty()) {
    const std::string id = all.front().GetId();
    if (!NotificationsRepository::Remove(id)) return 0;
    std::erase_if(expected, [&id](const Notification& entry) { return entry.GetId() == id; });
    if (NotificationsRepository::GetAll() != expected) std::abort();
  }
  return 0;
}
