#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktopbus/DesktopNotifier.h"

namespace Application::Core::Infra {

// Shows the desktop's due reminders while the app is open: it looks every half minute (so a
// clock moved forward brings the due reminder within that time, and one moved back brings
// nothing again) and shows what the schedule hands out through the desktop's notification
// centre. A click on one brings the window forward and counts the opening as a "notification"
// event with the reminder's body as "message", as a start from a reminder does.
//
// Nothing runs until a window build installs a notifier, so headless runs and tests never reach
// the desktop.
class ReminderWatch {
 public:
  static constexpr double kCheckSeconds = 30;
  // How often the session bus is read for a click or a second start: a frame-by-frame poll would
  // keep an idle window awake, and half a second is still a prompt answer.
  static constexpr double kBusPollSeconds = 0.5;

  // Adds a reader of the session bus; every reader runs from one timer, so the idle window
  // wakes once per poll however many there are. For the life of the process.
  static void PollBusWith(std::function<void()> poll);

  static void Install(std::shared_ptr<Platform::DesktopNotifier> notifier);
  // Begins looking; called once the schedule has been rebuilt at start-up. Ends with the process.
  static void Start();
  // Shows what is due at `nowUnixSeconds`; the number shown. Nothing is taken from the schedule
  // while no notification service answers, so reminders wait rather than vanish.
  static int ShowDue(Platform::DesktopNotifier& notifier, std::int64_t nowUnixSeconds);
  // The opening through a reminder's click, whichever process received it.
  static void Opened(const std::string& data);
};

}  // namespace Application::Core::Infra
