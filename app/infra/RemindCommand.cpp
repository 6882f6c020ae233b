/*
 * Splits the reminder options off the command line and carries out one pass over the stored
 * schedule. Run goes through fixed stages: notification service, store, due reminders, store given
 * up, display, wait for a click. TakeDue takes reminders out of the schedule, so it is reached
 * only after the notifier has said it is available.
 */
#include "app/infra/RemindCommand.h"

#include <cstdlib>

#include "app/infra/Boot.h"
#include "core/time/Clock.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/storage/StorageService.h"
#include "platform/preferences/PreferencesError.h"

namespace Application::Core::Infra {

std::vector<std::string> RemindCommand::Take(const std::vector<std::string>& arguments,
                                             bool& remind, std::optional<double>& waitSeconds,
                                             std::optional<std::string>& openedWith) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == kOption) {
      remind = true;
    } else if (arguments[i] == kWaitOption && i + 1 < arguments.size()) {
      // The whole value must parse as a number of zero or more: "90" sets 90, while "90s" stops at
      // the "s" and leaves waitSeconds as it was. The value is consumed either way and never
      // reaches the returned arguments.
      char* end = nullptr;
      const double seconds = std::strtod(arguments[i + 1].c_str(), &end);
      if (end && *end == '\0' && seconds >= 0) waitSeconds = seconds;
      ++i;
    } else if (arguments[i] == kOpenedOption && i + 1 < arguments.size()) {
      openedWith = arguments[++i];
    } else {
      rest.push_back(arguments[i]);
    }
  }
  return rest;
}

int RemindCommand::Run(const std::optional<std::string>& dataDir, double waitSeconds,
                       const Environment& environment) {
  using Morvane::Notifications::DesktopNotificationSender;
  Platform::DesktopNotifier& notifier = *environment.notifier;
  if (!notifier.IsAvailable()) {
    std::fprintf(environment.errors,
                 "tidewell: no notification service on the session bus; reminders wait for "
                 "the next run\n");
    return 0;
  }
  std::vector<Morvane::Notifications::DesktopReminder> due;
  try {
    Boot::OpenStorage(dataDir);
    due = DesktopNotificationSender::TakeDue(Platform::Clock::Current().NowUnixTicks() /
                                             Platform::Clock::kTicksPerSecond);
    // Uninstalls the store before the wait below, which can last minutes; `due` already holds all
    // that is needed from it.
    Morvane::Storage::StorageService::Use(nullptr);
  } catch (const Platform::PreferencesError& failure) {
    // The open app shows its own reminders.
    if (failure.GetCause() == Platform::PreferencesError::Cause::AlreadyRunning) return 0;
    std::fprintf(environment.errors, "tidewell: %s\n", failure.what());
    return 1;
  }
  for (const auto& reminder : due) notifier.Show(reminder.title, reminder.text, reminder.data);

  bool clicked = false;
  notifier.OnActivated([&](const std::string& data) {
    clicked = true;
    if (environment.passToRunningApp && environment.passToRunningApp(data)) return;
    // The new process gets the same data folder, as in "--opened-from-reminder DATA --data-dir
    // DIR".
    std::vector<std::string> arguments{kOpenedOption, data};
    if (dataDir) arguments.insert(arguments.end(), {"--data-dir", *dataDir});
    if (environment.startApp) environment.startApp(arguments);
  });
  // `waited` adds up nominal pauses rather than reading a clock: 240 seconds at 0.1 each is about
  // 2400 rounds.
  for (double waited = 0; !clicked && notifier.OpenCount() > 0 && waited < waitSeconds;
       waited += kPauseSeconds) {
    notifier.Poll();
    if (!clicked && environment.pause) environment.pause();
  }
  // Picks up a click that came during the last pause; with a wait of zero it is the sole poll.
  notifier.Poll();
  return 0;
}

}  // namespace Application::Core::Infra
