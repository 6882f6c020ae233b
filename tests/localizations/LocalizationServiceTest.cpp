/*
 * Checks LocalizationService from loading a table to relabelling registered texts, along with the
 * plural rule and the stored language choice. Load takes the phrases and the supported languages
 * and picks the application language from the stored choice, then the device locale, then the
 * default. GetText and GetPluralText read from that state, which is shared by the whole process,
 * so the fixture reloads it before each test. Storage and locale must therefore be in place before
 * Load is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "libs/localizations/LanguageRepository.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/PluralForm.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Localizations {
namespace {

// The order matters: the test of the shipped settings compares the service's list with this one
// element by element.
const std::vector<Language> kSupported = {Language::English, Language::Spanish};

// A small table with the shapes that matter: duplicates, a missing Spanish text, placeholders.
constexpr const char* kTable =
    "ID\tEnglish\tSpanish\n"
    "myJournal\tmyJournal\tmiDiario\n"
    "yes\tYes\tSí\n"
    "YES\tYes again\tSí otra vez\n"
    "only_english\tOnly English\n"
    "x_seconds\t{0} seconds\t{0} segundos\n"
    "x_seconds_one\t{0} second\t{0} segundo\n"
    "x_days\t{0} days\t{0} días\n"
    "braces\t{{calm}}\t{{calma}}\n"
    "broken\tHello {name\tHola {name\n";

// Every test starts with an empty store and an English device; the device locale variables are
// put back afterwards.
class LocalizationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      // All three variables are cleared, so only the LC_ALL value written by SetDevice decides the
      // device language.
      unsetenv(name);
    }
    SetDevice("en_GB.UTF-8");
    // Comes after SetDevice because the language is chosen during the load.
    Reload();
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

  static void SetDevice(const char* locale) { setenv("LC_ALL", locale, 1); }
  // Builds the service state again from the table but leaves storage_ alone, so it also serves as
  // a restart of the app.
  static void Reload() { LocalizationService::Load(LoadTsv::Parse(kTable), kSupported); }

  TestSupport::ScopedMemoryStorage storage_;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The rows "yes" and "YES" are the same key once case is ignored. The earlier row answers for
// every spelling, so "Yes again" is not returned.
TEST_F(LocalizationServiceTest, LooksKeysUpWithoutRegardToCaseAndTheFirstPhraseWins) {
  EXPECT_EQ(LocalizationService::GetText("yes"), "Yes");
  EXPECT_EQ(LocalizationService::GetText("Yes"), "Yes");
  EXPECT_EQ(LocalizationService::GetText("MYJOURNAL"), "myJournal");
}

TEST_F(LocalizationServiceTest, AMissingKeyComesBackAsItselfAndIsStillFormatted) {
  EXPECT_EQ(LocalizationService::GetText("not_there"), "not_there");
  // The key itself serves as the pattern: "level_{0}" with 3 gives "level_3".
  EXPECT_EQ(LocalizationService::GetText("level_{0}", 3), "level_3");
}

TEST_F(LocalizationServiceTest, FormatsArgumentsAndDoubledBraces) {
  EXPECT_EQ(LocalizationService::GetText("x_seconds", 30), "30 seconds");
  EXPECT_EQ(LocalizationService::GetText("x_seconds", 2.5), "2.5 seconds");
  EXPECT_EQ(LocalizationService::GetText("x_seconds", std::string("a few")), "a few seconds");
  EXPECT_EQ(LocalizationService::GetText("braces"), "{calm}");
}

// The singular lives under the key with "_one" added: "x_seconds" with count 1 finds
// "x_seconds_one" and gives "1 second". The count also fills {0}. Only 1 is singular in these two
// languages, so -1, 0, 11 and 21 take the plain key.
TEST_F(LocalizationServiceTest, ACountedPhraseTakesTheSingularForOneWhenTheTableHasIt) {
  struct Case {
    Language language;
    const char* key;
    std::int64_t count;
    const char* text;
  };
  const Case cases[] = {
      {Language::English, "x_seconds", 1, "1 second"},
      {Language::English, "x_seconds", 0, "0 seconds"},
      {Language::English, "x_seconds", 2, "2 seconds"},
      {Language::English, "x_seconds", -1, "-1 seconds"},
      {Language::English, "x_seconds", 11, "11 seconds"},
      {Language::Spanish, "x_seconds", 1, "1 segundo"},
      {Language::Spanish, "x_seconds", 21, "21 segundos"},
      {Language::Spanish, "x_seconds", 0, "0 segundos"},
      // Without a singular phrase the one phrase serves every count.
      {Language::English, "x_days", 1, "1 days"},
      {Language::Spanish, "X_SECONDS", 1, "1 segundo"},
  };
  for (const Case& c : cases) {
    LocalizationService::SetApplicationLanguage(c.language);
    EXPECT_EQ(LocalizationService::GetPluralText(c.key, c.count), c.text)
        << c.key << " " << c.count;
  }
}

// The rule needs no loaded table, hence no fixture. French counts 0 as singular, and Japanese uses
// the one form even for 1.
TEST(PluralForm, SingularCountsFollowTheLanguage) {
  EXPECT_EQ(PluralFormOf(Language::English, 1), PluralForm::One);
  EXPECT_EQ(PluralFormOf(Language::Spanish, 1), PluralForm::One);
  EXPECT_EQ(PluralFormOf(Language::Spanish, 0), PluralForm::Other);
  EXPECT_EQ(PluralFormOf(Language::French, 0), PluralForm::One);
  EXPECT_EQ(PluralFormOf(Language::French, 2), PluralForm::Other);
  EXPECT_EQ(PluralFormOf(Language::Japanese, 1), PluralForm::Other);
}

TEST_F(LocalizationServiceTest, AFaultyPatternIsShownAsWrittenAndReportedOnce) {
  // Capture has to begin before the first lookup, since only that one writes the report.
  TestSupport::LogCapture log;
  EXPECT_EQ(LocalizationService::GetText("broken"), "Hello {name");
  EXPECT_EQ(LocalizationService::GetText("broken"), "Hello {name");
  int reports = 0;
  // Counts the lines that hold the key in quotes, so other log output does not disturb the result.
  for (const auto& line : log.Lines())
    reports += line.message.find("\"broken\"") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// A known key without a text is not treated like a missing key: the result is empty, neither the
// key nor the English text.
TEST_F(LocalizationServiceTest, APhraseWithoutTextForTheLanguageGivesTheEmptyString) {
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  EXPECT_EQ(LocalizationService::GetText("only_english"), "");
  EXPECT_EQ(LocalizationService::GetText("yes"), "Sí");
}

TEST_F(LocalizationServiceTest, ChoosesTheApplicationLanguage) {
  struct Case {
    const char* stored;  // null: the user never chose
    const char* device;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, "es_ES.UTF-8", Language::Spanish},
      {nullptr, "ja_JP.UTF-8", Language::English},  // unsupported device language: the default
      {nullptr, "C", Language::English},
      {"", "es_ES.UTF-8", Language::Spanish},  // an empty choice counts as none
      {"Spanish", "en_US.UTF-8", Language::Spanish},
      {"French", "es_ES.UTF-8", Language::English},   // a stored unsupported choice: the default
      {"spanish", "en_US.UTF-8", Language::English},  // names are matched exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " / " + c.device);
    // Removes the choice left by the case before, so that a null entry really means no choice.
    storage_->Delete("language");
    if (c.stored) storage_->SetString("language", c.stored);
    SetDevice(c.device);
    // The choice and the device locale are read on load, so both are written first.
    Reload();
    EXPECT_EQ(LocalizationService::GetApplicationLanguage(), c.expected);
    EXPECT_EQ(LocalizationService::GetCurrentLanguage(), c.expected);
  }
}

// The stored choice and the language in use can differ: "Japanese" is kept in storage while texts
// come in English.
TEST_F(LocalizationServiceTest, SettingAnUnsupportedLanguageStoresItButUsesTheDefault) {
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  LocalizationService::SetApplicationLanguage(Language::Japanese);
  EXPECT_EQ(storage_->GetString("language", ""), "Japanese");
  EXPECT_EQ(LocalizationService::GetCurrentLanguage(), Language::English);
}

TEST_F(LocalizationServiceTest, TheChoiceSurvivesARestart) {
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  // The choice must be flushed when it is set, not left for a later moment.
  EXPECT_GE(storage_->FlushCount(), 1);
  Reload();
  EXPECT_EQ(LocalizationService::GetText("yes"), "Sí");
}

// Registers itself for as long as it lives, so the service does not keep a pointer to a destroyed
// text. Its text stays empty until Refresh runs, which is how the tests tell a refreshed text from
// one that was left out.
class FakeText : public LocalizableText {
 public:
  explicit FakeText(bool active) : active(active) {
    LocalizationService::AddLocalizableText(*this);
  }
  ~FakeText() override { LocalizationService::RemoveLocalizableText(*this); }
  bool IsActiveText() const override { return active; }
  void Refresh() override { text = LocalizationService::GetText("yes"); }

  bool active;
  std::string text;
};

TEST_F(LocalizationServiceTest, ChangingTheLanguageRelabelsActiveTextsOnly) {
  FakeText shown(true);
  FakeText hidden(false);
  const auto versionBefore = LocalizationService::GetLanguageVersion();
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  EXPECT_EQ(shown.text, "Sí");
  // The hidden text is still registered, but it keeps its old text because the refresh passes over
  // inactive ones.
  EXPECT_EQ(hidden.text, "");
  EXPECT_GT(LocalizationService::GetLanguageVersion(), versionBefore);
  // The returned list leaves out inactive texts, so hidden is absent from it although it is
  // registered.
  EXPECT_EQ(LocalizationService::GetLocalizableTexts(), std::vector<LocalizableText*>{&shown});
}

// Covers a list that changes while it is being walked. The remover is refreshed first and takes
// out the victim, whose turn is still to come; an empty text proves that it was not called. The
// victim's destructor then removes it a second time, so removing a text that is no longer
// registered has to be harmless.
TEST_F(LocalizationServiceTest, ATextRemovedDuringARefreshIsNotTouched) {
  struct Remover : LocalizableText {
    LocalizableText* victim = nullptr;
    bool IsActiveText() const override { return true; }
    void Refresh() override { LocalizationService::RemoveLocalizableText(*victim); }
  } remover;
  LocalizationService::AddLocalizableText(remover);
  FakeText victim(true);  // registered after the remover, so refreshed after it
  // Must be set before the refresh, because the remover dereferences it.
  remover.victim = &victim;
  LocalizationService::RefreshTexts();
  EXPECT_EQ(victim.text, "");
  // This type does not unregister itself, so without this call the service would keep a pointer to
  // a dead local object.
  LocalizationService::RemoveLocalizableText(remover);
}

// No value, an empty value and an unknown name all read as no choice, so a caller has a single
// case to handle.
TEST(LanguageRepository, ReadsNoChoiceUntilOneIsSavedAndFlushesTheSave) {
  TestSupport::ScopedMemoryStorage storage;
  LanguageRepository repository;
  EXPECT_EQ(repository.Get(), std::nullopt);
  storage->SetString("language", "");
  EXPECT_EQ(repository.Get(), std::nullopt);
  storage->SetString("language", "Klingon");
  EXPECT_EQ(repository.Get(), std::nullopt);

  // Counting from here shows that one save causes exactly one flush, whatever the storage did
  // before.
  const int flushes = storage->FlushCount();
  repository.Save(Language::Spanish);
  EXPECT_EQ(storage->GetString("language", ""), "Spanish");
  EXPECT_EQ(storage->FlushCount(), flushes + 1);
  EXPECT_EQ(repository.Get(), Language::Spanish);
}

TEST(LocalizationServiceResources, TheShippedTableAndSettingsLoad) {
  TestSupport::ScopedMemoryStorage storage;
  // Without arguments the table and the settings come from the shipped resources, so changing the
  // texts of "accept" there also means changing them here.
  LocalizationService::Load();
  EXPECT_EQ(LocalizationService::GetSupportedLanguages(), kSupported);
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  EXPECT_EQ(LocalizationService::GetText("accept"), "Aceptar");
  LocalizationService::SetApplicationLanguage(Language::English);
  EXPECT_EQ(LocalizationService::GetText("accept"), "OK");
}

}  // namespace
}  // namespace Morvane::Localizations
