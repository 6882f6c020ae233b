/*
 * Checks the name a screen reader is given for a screen. A scene with a title phrase is called by
 * that phrase; otherwise the text of a title label on the stage is used, and the app's name comes
 * last. The first case checks the table of phrase keys and the second walks through the fallbacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/infra/ScreenReaderLink.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra {
namespace {

TEST(ScreenReaderLink, EachScreenIsCalledByItsOwnTitlePhrase) {
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::ResetProcess();
  struct Case {
    std::string scene;
    std::string key;
  };
  // An empty key means that the scene has no title phrase, which holds for a scene name that does
  // not exist as well.
  const Case cases[] = {
      {"HomeScene", "dock_home"},
      {"SettingsScene", "settings_title"},
      {"JournalScene", "journal_title"},
      {"ActivitiesScene", "activities_title"},
      {"BreathScene", "activity_breath"},
      {"QuoteScene", ""},
      {"NoSuchScene", ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ScreenReaderLink::TitleKeyOf(each.scene), each.key) << each.scene;
    if (each.key.empty()) continue;
    // A text equal to its key counts as a missing phrase, so a key with no entry in the phrase
    // table is caught here.
    const std::string text = Morvane::Localizations::LocalizationService::GetText(each.key);
    EXPECT_NE(text, each.key) << each.scene << ": the phrase table has no " << each.key;
  }
}

TEST(ScreenReaderLink, AScreenWithoutATitlePhraseIsCalledByItsTitleLabelElseByTheApp) {
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::ResetProcess();
  Engine::Stage stage;
  // The stage is still empty, so neither a phrase nor a label is found.
  EXPECT_EQ(ScreenReaderLink::TitleOf(stage), "Tidewell");
  stage.SceneRoot().AddChild("view").AddChild("title").AddComponent<Engine::Label>("A story");
  EXPECT_EQ(ScreenReaderLink::TitleOf(stage), "A story");
}

}  // namespace
}  // namespace Application::Core::Infra
