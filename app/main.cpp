#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "Version.h"
#include "app/domain/passcode/OffFrame.h"
#include "app/infra/Boot.h"
#include "app/infra/RemindCommand.h"
#include "app/infra/ReminderWatch.h"
#include "app/infra/ScreenReaderLink.h"
#include "app/infra/StartupFailure.h"
#include "app/screens/gallery/GalleryScene.h"
#include "core/time/DateTime.h"
#include "libs/localizations/SavePhrases.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationService.h"
#include "libs/utils/RandomGenerator.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/desktopbus/GioDesktopNotifier.h"
#include "platform/desktopbus/SessionInstance.h"
#include "platform/engine/WindowControl.h"
#include "platform/engine/app/CommandLine.h"
#include "platform/engine/app/Launcher.h"
#include "platform/engine/sdl/SdlMessageBox.h"
#include "platform/links/CommandLineLinks.h"
#include "platform/phone/PhoneOpener.h"
#include "platform/preferences/PreferencesError.h"
#include "platform/settings/DevelopmentMode.h"
#include "platform/urls/SdlUrlOpener.h"

using Application::Core::Infra::Boot;
using Application::Core::Infra::RemindCommand;
using Application::Core::Infra::ReminderWatch;
using Application::Core::Infra::ScreenReaderLink;
using Application::Core::Infra::StartupFailure;
using Application::Core::View::Screens::Gallery::GalleryScene;

namespace {

// The options main takes out before the engine's parser sees the rest.
std::string Usage() {
  return Engine::CommandLine::Usage() +
         "  --dev              development build: nothing is sent to analytics\n"
         "  --open-link URL    hand a referral or campaign link to the app at start\n"
         "  --contacts FILE    also offer the people of this vCard file when picking trusted "
         "contacts\n"
         "  --save-phrases FILE  rewrite a phrase table in its canonical form, then exit\n"
         "  --remind           show the reminders that are due, wait a little for a click, "
         "exit\n"
         "\nScript commands (one a line, # starts a comment): tap NODE, drag NODE DX DY "
         "[SECONDS],\n"
         "type TEXT, key back|enter|tab, wait SECONDS, shot NAME, expect-scene NAME,\n"
         "expect-text NODE TEXT, expect-contains NODE TEXT, expect-visible NODE, expect-hidden "
         "NODE,\n"
         "dump [NODE] (prints the node tree below NODE, or the scene name, the scene and the "
         "overlay:\n"
         "one node a line, indented by depth, with \"hidden\" and a label's text in double "
         "quotes).\n"
         "Time is virtual; one wait is at most 86400 seconds. `key back` is ignored for one "
         "second\n"
         "after every navigation, as on the phone: wait 1 after a tap that opens a screen.\n"
         "\nTIDEWELL_ACCESSIBILITY=on (off) starts (never starts) the screen reader bridge; "
         "otherwise\nit starts when the desktop has accessibility turned on.\n";
}

void ShowInWindow(const StartupFailure::Notice& notice) {
  Engine::SdlMessageBox::ShowError(notice.title, notice.message);
}

// `--remind` reads the real clock, or --now in --tz when a test gives them.
int Remind(const Engine::LaunchOptions& options, double waitSeconds) {
  if (options.now) {
    auto clock = std::make_shared<Platform::VirtualClock>(
        0, options.timeZone.value_or(Platform::SystemClock().TimeZone()));
    Platform::Clock::Use(clock);
    clock->SetNow(Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime::ParseIso(*options.now)));
  } else if (options.timeZone) {
    Platform::Clock::Use(std::make_shared<Platform::SystemClock>(options.timeZone));
  }
  RemindCommand::Environment environment;
  environment.notifier =
      std::make_shared<Platform::GioDesktopNotifier>(Tidewell::kProductName, Tidewell::kDesktopId);
  environment.passToRunningApp = [](const std::string& data) {
    return Platform::SessionInstance::OpenReminderInRunning(Tidewell::kDesktopId, data);
  };
  environment.startApp = &Platform::SessionInstance::StartApp;
  environment.pause = [] {
    std::this_thread::sleep_for(std::chrono::duration<double>(RemindCommand::kPauseSeconds));
  };
  return RemindCommand::Run(options.dataDir, waitSeconds, environment);
}

// A second start brings the open window forward (with the reminder it was started for) instead
// of failing; false when no open app answers.
bool HandToRunningApp(const std::optional<std::string>& openedWith) {
  if (openedWith)
    return Platform::SessionInstance::OpenReminderInRunning(Tidewell::kDesktopId, *openedWith);
  return Platform::SessionInstance::ActivateRunning(Tidewell::kDesktopId);
}

// The open app answers a second start and reminder clicks on the session bus, and shows due
// reminders through the desktop's notification centre. Both live as long as the process.
void JoinDesktopSession() {
  static std::unique_ptr<Platform::SessionInstance> instance = Platform::SessionInstance::Claim(
      Tidewell::kDesktopId, {&Engine::WindowControl::Raise, &ReminderWatch::Opened});
  // From the first frame: a second start during the splash is answered, not left waiting.
  if (instance) ReminderWatch::PollBusWith([] { instance->Poll(); });
  ReminderWatch::Install(
      std::make_shared<Platform::GioDesktopNotifier>(Tidewell::kProductName, Tidewell::kDesktopId));
  ScreenReaderLink::Install();
}

}  // namespace

int main(int argc, char** argv) {
  // The device's own time and zone from the first moment; --tz or a headless clock replace it.
  Platform::Clock::Use(std::make_shared<Platform::SystemClock>());
  // --dev and --open-link URL are taken out first; the engine's parser reads the rest.
  std::vector<std::string> contactFiles;
  bool remind = false;
  std::optional<double> remindWait;
  std::optional<std::string> openedWith;
  const std::vector<std::string> arguments = RemindCommand::Take(
      Boot::TakeContactFiles(Platform::DevelopmentMode::Take(Platform::CommandLineLinks::Take(
                                 std::vector<std::string>(argv + 1, argv + argc))),
                             contactFiles),
      remind, remindWait, openedWith);
  // A developer command: it rewrites a phrase table and needs neither a window nor user data.
  if (auto code = Morvane::Localizations::SavePhrases::RunCommand(arguments, std::cerr))
    return *code;
  // `--remind --now T` is how tests put the reminder run at a moment; the engine's parser allows
  // a virtual clock only in headless runs, which a reminder run is (it opens no window).
  std::vector<std::string> parsed = arguments;
  if (remind && std::find(parsed.begin(), parsed.end(), "--now") != parsed.end())
    parsed.push_back("--headless");
  auto [options, error] = Engine::CommandLine::Parse(parsed);
  if (!error.empty()) {
    std::fprintf(stderr, "tidewell: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", Usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", Tidewell::kProductName, Tidewell::kVersion);
    return 0;
  }
  // Every random choice of the run comes from one generator; --seed makes two runs alike.
  if (options.seed) Morvane::Utils::RandomGenerator::Run().Seed(*options.seed);
  Boot::LoadSettings();
  if (remind) return Remind(options, remindWait.value_or(RemindCommand::kDefaultWaitSeconds));
  const bool window = !options.headless && !options.script;
  try {
    try {
      Boot::OpenStorage(options.dataDir);
    } catch (const Platform::PreferencesError& failure) {
      if (failure.GetCause() != Platform::PreferencesError::Cause::AlreadyRunning || !window) throw;
      if (HandToRunningApp(openedWith)) return 0;
      // A `--remind` run holds the folder for a moment only; an app that does not answer
      // gets the failure as before.
      std::this_thread::sleep_for(std::chrono::seconds(1));
      Boot::OpenStorage(options.dataDir);
    }
  } catch (const Platform::PreferencesError& failure) {
    // Scripted and headless runs have someone reading standard error; a person who opened the
    // app from the desktop does not.
    const bool forAPerson = !options.headless && !options.script;
    return StartupFailure::Report(failure, stderr,
                                  forAPerson ? StartupFailure::Window(&ShowInWindow) : nullptr);
  }
  if (openedWith)
    Morvane::Notifications::NotificationService::Use(
        std::make_shared<Morvane::Notifications::DesktopNotificationSender>(openedWith));
  if (window) JoinDesktopSession();
  Boot::UseAddressBook(options.dataDir, contactFiles);
  GalleryScene::Register();
  Boot::RegisterScenes();
  Application::Core::Domain::Passcode::OffFrameTiming::SetWaitInFrame(options.headless);
  // Headless runs only log the links they would open, so a script never starts a browser.
  if (!options.headless) Platform::UrlOpener::Use(std::make_shared<Platform::SdlUrlOpener>());
  if (!options.headless) Platform::PhoneOpener::Use(std::make_shared<Platform::GioPhoneOpener>());
  // The text size waits for the window, whose display says how large the desktop draws text.
  const std::optional<float> textScale = options.textScale;
  return Engine::Launcher::Run(options, Boot::FirstScene(),
                               [textScale] { Boot::ApplyTextSize(textScale); });
}
