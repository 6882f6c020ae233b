#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktopbus/DesktopNotifier.h"

namespace Application::Core::Infra {

// `tidewell --remind`: what a timer runs every few minutes while the app is closed. It shows
// every due reminder of the stored schedule once, then waits a while for a click on one, which
// opens the app with that reminder (or hands it to an app opened meanwhile), and exits.
//
// It never competes with an open app: while the app holds the data folder, the app shows its
// own reminders and this exits at once. It lets go of the folder before it shows anything, so
// the app can start while it waits. Without a notification service the schedule is left as it
// is, so no reminder is lost.
class RemindCommand {
 public:
  struct Environment {
    std::shared_ptr<Platform::DesktopNotifier> notifier;
    // Hands a click to an app that is open; false when none is.
    std::function<bool(const std::string& data)> passToRunningApp;
    // Starts the app with these extra arguments.
    std::function<bool(const std::vector<std::string>& arguments)> startApp;
    // Sleeps a short while between looks at the bus.
    std::function<void()> pause;
    std::FILE* errors = stderr;
  };

  static constexpr const char* kOption = "--remind";
  static constexpr const char* kWaitOption = "--remind-wait";
  static constexpr const char* kOpenedOption = "--opened-from-reminder";
  static constexpr double kDefaultWaitSeconds = 240;
  static constexpr double kPauseSeconds = 0.1;

  // Takes "--remind", "--remind-wait SECONDS" and "--opened-from-reminder DATA" out of the
  // arguments; returns the others.
  static std::vector<std::string> Take(const std::vector<std::string>& arguments, bool& remind,
                                       std::optional<double>& waitSeconds,
                                       std::optional<std::string>& openedWith);

  // Exit code 0 unless the data folder could not be used for another reason than an open app.
  static int Run(const std::optional<std::string>& dataDir, double waitSeconds,
                 const Environment& environment);
};

}  // namespace Application::Core::Infra
