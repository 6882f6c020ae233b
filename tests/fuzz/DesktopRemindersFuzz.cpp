// "desktop_reminders", the desktop's own schedule, read the way the app and `tidewell --remind`
// read it: the next due time, the due reminders taken out, one sent and one cancelled.
#include <cstdlib>
#include <set>

#include "libs/notifications/DesktopNotificationSender.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/fuzz/StoredInput.h"

namespace Notifications = Morvane::Notifications;
using Notifications::DesktopNotificationSender;
using Notifications::DesktopReminder;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(DesktopNotificationSender::kScheduleKey, Fuzz::Text(data, size));
  Platform::ScopedClock<Platform::VirtualClock> clock{kNow * Platform::Clock::kTicksPerSecond};
  const std::vector<DesktopReminder> schedule = DesktopNotificationSender::Schedule();
  (void)DesktopNotificationSender::NextDue();

  // At most one of each channel, each one due, and none of the due left waiting.
  std::set<std::string> channels;
  for (const DesktopReminder& reminder : DesktopNotificationSender::TakeDue(kNow)) {
    if (reminder.fireAt > kNow || !channels.insert(reminder.channel).second) std::abort();
  }
  std::size_t waiting = 0;
  for (const DesktopReminder& reminder : schedule) waiting += reminder.fireAt > kNow ? 1 : 0;
  const std::vector<DesktopReminder> left = DesktopNotificationSender::Schedule();
  if (!channels.empty() && left.size() != waiting) std::abort();

  DesktopNotificationSender sender;
  const std::string id =
      sender.Send("reminders", "Title", "Text", Morvane::Utils::TimeSpan::FromSeconds(60), "Text");
  if (id.empty()) return 0;
  const std::optional<std::int64_t> next = DesktopNotificationSender::NextDue();
  if (!next || *next > kNow + 60) std::abort();
  sender.BeginChanges();
  sender.CancelScheduled(id);
  if (!schedule.empty()) sender.CancelScheduled(schedule.front().id);
  sender.EndChanges();
  for (const DesktopReminder& reminder : DesktopNotificationSender::Schedule())
    if (reminder.id == id) std::abort();
  return 0;
}
