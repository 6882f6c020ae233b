/*
 * Checks what the user is told when the data folder cannot be opened at startup. Describe turns
 * the cause of the error and a language into a title and message, and Report writes the error to a
 * stream and, if a window function is given, passes it the notice as well. The language comes from
 * the locale variables in the environment, which the DeviceLocale fixture clears and restores
 * around its test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/infra/StartupFailure.h"

namespace Application::Core::Infra {
namespace {

using Cause = Platform::PreferencesError::Cause;
using Morvane::Localizations::Language;

const Platform::PreferencesError kRunning("Tidewell is already running with the data folder /d",
                                          Cause::AlreadyRunning);

TEST(StartupFailure, SaysWhatStandsInTheWayInTheUsersLanguageAndKeepsTheDetail) {
  struct Case {
    Cause cause;
    Language language;
    const char* title;
    const char* sentence;
  };
  // Each cause appears in both languages. The title depends on the language alone; the sentence
  // depends on both.
  const Case cases[] = {
      {Cause::AlreadyRunning, Language::English, "Tidewell cannot start",
       "Tidewell is already open."},
      {Cause::AlreadyRunning, Language::Spanish, "Tidewell no puede abrirse",
       "Tidewell ya está abierto."},
      {Cause::ReadOnly, Language::English, "Tidewell cannot start",
       "Your data folder is read-only"},
      {Cause::ReadOnly, Language::Spanish, "Tidewell no puede abrirse",
       "Tu carpeta de datos es de solo lectura"},
      {Cause::DiskFull, Language::English, "Tidewell cannot start", "The disk is full"},
      {Cause::DiskFull, Language::Spanish, "Tidewell no puede abrirse", "El disco está lleno"},
      {Cause::NoPermission, Language::English, "Tidewell cannot start",
       "Tidewell is not allowed to open your data"},
      {Cause::NoPermission, Language::Spanish, "Tidewell no puede abrirse",
       "Tidewell no tiene permiso"},
      {Cause::Other, Language::English, "Tidewell cannot start",
       "Your data cannot be opened right now."},
      {Cause::Other, Language::Spanish, "Tidewell no puede abrirse",
       "Ahora mismo no se pueden abrir tus datos."},
  };
  for (const Case& c : cases) {
    const Platform::PreferencesError failure("Cannot open /data/prefs.sqlite3: disk I/O error",
                                             c.cause);
    const StartupFailure::Notice notice = StartupFailure::Describe(failure, c.language);
    EXPECT_EQ(notice.title, c.title);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // check: the friendly sentence comes first. The technical detail must follow after a blank
    // line, unchanged in either language.
    EXPECT_EQ(notice.message.rfind(c.sentence, 0), 0u) << notice.message;
    EXPECT_NE(notice.message.find("\n\nCannot open /data/prefs.sqlite3: disk I/O error"),
              std::string::npos)
        << notice.message;
  }
}

// The window is for a person who launched the app; the line on standard error is always written.
TEST(StartupFailure, ReportsOnStandardErrorAndInTheWindowWhenThereIsOne) {
  for (bool withWindow : {true, false}) {
    // A temporary stream stands in for standard error; it is deleted when closed.
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    std::vector<StartupFailure::Notice> shown;
    StartupFailure::Window window;
    // Without a window the std::function stays empty, and Report has to cope with that instead of
    // calling it.
    if (withWindow) window = [&](const StartupFailure::Notice& notice) { shown.push_back(notice); };
    // The returned 1 is the same with and without a window.
    EXPECT_EQ(StartupFailure::Report(kRunning, errors, window), 1);

    // A stream opened for update must be repositioned between writing and reading.
    std::rewind(errors);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, errors), nullptr);
    std::fclose(errors);
    // fgets keeps the line break, so this also checks that the message ends its line.
    EXPECT_STREQ(line, "tidewell: Tidewell is already running with the data folder /d\n");
    ASSERT_EQ(shown.size(), withWindow ? 1u : 0u);
    if (withWindow) {
      EXPECT_NE(shown[0].message.find("/d"), std::string::npos);
    }
  }
}

// Saves the three locale variables and unsets them, so the result does not depend on the machine
// running the test.
class DeviceLocale : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // The value is copied because the pointer from getenv may not survive the unsetenv below. An
      // empty optional marks a variable that was not set, which differs from one set to an empty
      // string.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      // Variables that did not exist before are removed again, not set to an empty value.
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DeviceLocale, TheWindowSpeaksTheDeviceLanguageOrTheDefault) {
  // The variables are added from weakest to strongest: LC_MESSAGES overrides LANG, and LC_ALL
  // overrides both. So Spanish gives way to English although LANG keeps its value, and Japanese,
  // which has no entry, falls back to English.
  setenv("LANG", "es_ES.UTF-8", 1);
  EXPECT_EQ(StartupFailure::DeviceLanguage(), Language::Spanish);
  setenv("LC_MESSAGES", "en_US.UTF-8", 1);
  EXPECT_EQ(StartupFailure::DeviceLanguage(), Language::English);
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(StartupFailure::DeviceLanguage(), Language::English) << "a language the table lacks";
}

}  // namespace
}  // namespace Application::Core::Infra
