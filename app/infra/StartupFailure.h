#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "libs/localizations/Language.h"
#include "platform/preferences/PreferencesError.h"

namespace Application::Core::Infra {

// What a person is told when Tidewell cannot open their data at start (another instance holds
// it, the disk is read-only or full, no permission): always a line on standard error, for logs
// and terminals, and a window in the device's language when a person launched the app, since a
// start from the desktop has no terminal to read. It does not decide whether to stop; main does.
class StartupFailure {
 public:
  struct Notice {
    std::string title;
    std::string message;  // a sentence for the cause, a blank line, then the technical detail
  };
  using Window = std::function<void(const Notice&)>;

  // The texts in `language` from the shipped phrase table.
  static Notice Describe(const Platform::PreferencesError& failure,
                         Morvane::Localizations::Language language);

  // The device language when the phrase table has it, else the table's default language. The
  // stored choice cannot be read, since the data is what failed to open.
  static Morvane::Localizations::Language DeviceLanguage();

  // Prints "tidewell: <detail>" to `errors` and, when `window` is set, shows the notice in it.
  // Returns the exit status for the failed start.
  static int Report(const Platform::PreferencesError& failure, std::FILE* errors,
                    const Window& window);
};

}  // namespace Application::Core::Infra
