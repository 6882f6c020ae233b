#include <cstdio>
#include <iostream>
#include <string>

#include "Version.h"
#include "app/domain/passcode/OffFrame.h"
#include "app/infra/Boot.h"
#include "app/infra/StartupFailure.h"
#include "app/screens/gallery/GalleryScene.h"
#include "libs/localizations/SavePhrases.h"
#include "libs/utils/RandomGenerator.h"
#include "platform/clock/SystemClock.h"
#include "platform/engine/app/CommandLine.h"
#include "platform/engine/app/Launcher.h"
#include "platform/engine/sdl/SdlMessageBox.h"
#include "platform/links/CommandLineLinks.h"
#include "platform/phone/PhoneOpener.h"
#include "platform/preferences/PreferencesError.h"
#include "platform/settings/DevelopmentMode.h"
#include "platform/urls/SdlUrlOpener.h"

using Application::Core::Infra::Boot;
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
         "after every navigation, as on the phone: wait 1 after a tap that opens a screen.\n";
}

void ShowInWindow(const StartupFailure::Notice& notice) {
  Engine::SdlMessageBox::ShowError(notice.title, notice.message);
}

}  // namespace

int main(int argc, char** argv) {
  // The device's own time and zone from the first moment; --tz or a headless clock replace it.
  Platform::Clock::Use(std::make_shared<Platform::SystemClock>());
  // --dev and --open-link URL are taken out first; the engine's parser reads the rest.
  std::vector<std::string> contactFiles;
  const std::vector<std::string> arguments = Boot::TakeContactFiles(
      Platform::DevelopmentMode::Take(
          Platform::CommandLineLinks::Take(std::vector<std::string>(argv + 1, argv + argc))),
      contactFiles);
  // A developer command: it rewrites a phrase table and needs neither a window nor user data.
  if (auto code = Morvane::Localizations::SavePhrases::RunCommand(arguments, std::cerr))
    return *code;
  auto [options, error] = Engine::CommandLine::Parse(arguments);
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
  try {
    Boot::OpenStorage(options.dataDir);
  } catch (const Platform::PreferencesError& failure) {
    // Scripted and headless runs have someone reading standard error; a person who opened the
    // app from the desktop does not.
    const bool forAPerson = !options.headless && !options.script;
    return StartupFailure::Report(failure, stderr,
                                  forAPerson ? StartupFailure::Window(&ShowInWindow) : nullptr);
  }
  Boot::UseAddressBook(options.dataDir, contactFiles);
  Boot::ApplyTextSize(options.textScale);
  GalleryScene::Register();
  Boot::RegisterScenes();
  Application::Core::Domain::Passcode::OffFrameTiming::SetWaitInFrame(options.headless);
  // Headless runs only log the links they would open, so a script never starts a browser.
  if (!options.headless) Platform::UrlOpener::Use(std::make_shared<Platform::SdlUrlOpener>());
  if (!options.headless) Platform::PhoneOpener::Use(std::make_shared<Platform::GioPhoneOpener>());
  return Engine::Launcher::Run(options, Boot::FirstScene());
}
