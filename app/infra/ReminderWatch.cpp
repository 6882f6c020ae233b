/*
 * Drives the reminders of an open app from periodic main-thread timers. Install keeps the notifier
 * and ties its clicks to Opened; Start then sets up one timer that polls the notifier and a slower
 * one that calls ShowDue. Start does nothing without an installed notifier, so Install has to come
 * first. Other readers of the bus join through PollBusWith, which has a timer of its own.
 */
#include "app/infra/ReminderWatch.h"

#include <utility>
#include <vector>

#include "app/infra/providers/ServiceProvider.h"
#include "core/reactivex/MainThread.h"
#include "core/time/Clock.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "platform/engine/WindowControl.h"

namespace Application::Core::Infra {
namespace {

std::shared_ptr<Platform::DesktopNotifier>& Installed() {
  static std::shared_ptr<Platform::DesktopNotifier> notifier;
  return notifier;
}

std::vector<std::function<void()>>& BusPolls() {
  // Allocated once and not freed, so the list outlives static destruction at exit and a late timer
  // call still finds it.
  static auto* polls = new std::vector<std::function<void()>>();
  return *polls;
}

std::int64_t NowSeconds() {
  return Platform::Clock::Current().NowUnixTicks() / Platform::Clock::kTicksPerSecond;
}

}  // namespace

void ReminderWatch::Install(std::shared_ptr<Platform::DesktopNotifier> notifier) {
  Installed() = std::move(notifier);
  if (Installed()) Installed()->OnActivated(&ReminderWatch::Opened);
}

void ReminderWatch::Start() {
  std::shared_ptr<Platform::DesktopNotifier> notifier = Installed();
  if (!notifier) return;
  // Both live as long as the process, like the watch itself.
  Morvane::Reactivex::MainThread::SchedulePeriodic(0, kBusPollSeconds,
                                                   [notifier] { notifier->Poll(); });
  Morvane::Reactivex::MainThread::SchedulePeriodic(
      kCheckSeconds, kCheckSeconds, [notifier] { ShowDue(*notifier, NowSeconds()); });
}

void ReminderWatch::PollBusWith(std::function<void()> poll) {
  // The first reader starts the shared timer and later ones just join the list. A reader must not
  // call PollBusWith from inside its poll, since growing the vector would invalidate the loop over
  // it.
  if (BusPolls().empty()) {
    Morvane::Reactivex::MainThread::SchedulePeriodic(0, kBusPollSeconds, [] {
      for (const auto& each : BusPolls()) each();
    });
  }
  BusPolls().push_back(std::move(poll));
}

int ReminderWatch::ShowDue(Platform::DesktopNotifier& notifier, std::int64_t nowUnixSeconds) {
  using Morvane::Notifications::DesktopNotificationSender;
  const std::optional<std::int64_t> next = DesktopNotificationSender::NextDue();
  // Asks for availability only once something is due, and before TakeDue removes it: with the next
  // reminder at 1000, a look at 990 stops here.
  if (!next || *next > nowUnixSeconds || !notifier.IsAvailable()) return 0;
  int shown = 0;
  for (const auto& reminder : DesktopNotificationSender::TakeDue(nowUnixSeconds))
    if (notifier.Show(reminder.title, reminder.text, reminder.data)) ++shown;
  return shown;
}

void ReminderWatch::Opened(const std::string& data) {
  Engine::WindowControl::Raise();
  // A click without data still raises the window but logs no event.
  if (data.empty()) return;
  Providers::ServiceProvider::AnalyticsService()->LogEvent(
      "notification", Morvane::Utils::Properties().Set("message", data));
}

}  // namespace Application::Core::Infra
