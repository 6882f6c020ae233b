/*
 * Turns a failure to open the data into a line on the error stream and, given a window callback, a
 * translated notice. Report picks the language through DeviceLanguage and has Describe build the
 * texts. Describe reads the phrase table directly, because no store is open to supply a chosen
 * language.
 */
#include "app/infra/StartupFailure.h"

#include <algorithm>

#include "libs/localizations/CompositeFormat.h"
#include "libs/localizations/DeviceLanguage.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationSettings.h"
#include "libs/localizations/TextCase.h"

namespace Application::Core::Infra {
namespace {

using Morvane::Localizations::Language;
using Cause = Platform::PreferencesError::Cause;

const char* KeyFor(Cause cause) {
  // There is no default branch, so compilers that check enum switches can point out a cause added
  // later; until it has a phrase it would get the general one.
  switch (cause) {
    case Cause::AlreadyRunning: return "startup_already_running";
    case Cause::ReadOnly: return "startup_read_only";
    case Cause::DiskFull: return "startup_disk_full";
    case Cause::NoPermission: return "startup_no_permission";
    case Cause::Other: break;
  }
  return "startup_other";
}

// The phrase of `key` in `language`; the key itself when the table lacks it, so the window
// still says something.
std::string Text(const Morvane::Localizations::Phrases& phrases, std::string_view key,
                 Language language) {
  using Morvane::Localizations::TextCase;
  for (const auto& phrase : phrases.GetList()) {
    // Only the table's id is lowered, so `key` must be passed in lower case: an id "Startup_Title"
    // matches "startup_title".
    if (TextCase::Lower(phrase.GetId()) == key) {
      const std::string& text = phrase.GetTranslation(language);
      // The texts hold no placeholders; formatting only turns doubled braces into one.
      return Morvane::Localizations::CompositeFormat::Format(text, {}).text;
    }
  }
  return std::string(key);
}

}  // namespace

StartupFailure::Notice StartupFailure::Describe(const Platform::PreferencesError& failure,
                                                Language language) {
  const auto phrases = Morvane::Localizations::LoadTsv().Execute();
  // A full disk gives the "startup_disk_full" sentence, a blank line and then what(), which stays
  // untranslated.
  return {Text(phrases, "startup_title", language),
          Text(phrases, KeyFor(failure.GetCause()), language) + "\n\n" + failure.what()};
}

Language StartupFailure::DeviceLanguage() {
  const auto settings = Morvane::Localizations::LocalizationSettings::Load();
  const Language device = Morvane::Localizations::DeviceLanguage::Get();
  const auto& supported = settings.supportedLanguages;
  // A device language outside the supported list would have no texts to show, hence the fallback.
  return std::find(supported.begin(), supported.end(), device) != supported.end()
             ? device
             : settings.defaultLanguage;
}

int StartupFailure::Report(const Platform::PreferencesError& failure, std::FILE* errors,
                           const Window& window) {
  // Written before the window opens, so the detail is already out however long the callback takes.
  // An empty `window` skips the notice, and the status is 1 in both cases.
  std::fprintf(errors, "tidewell: %s\n", failure.what());
  if (window) window(Describe(failure, DeviceLanguage()));
  return 1;
}

}  // namespace Application::Core::Infra
