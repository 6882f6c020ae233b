/*
 * Checks the language screen: its rows, what choosing one does, the way back and the layout. Rows
 * are named after the enumeration, so tests tap "Spanish" while the caption reads "Español". The
 * behaviour tests arrive from settings, whose title then shows which language is in force; the
 * layout test loads the screen directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/languages/LanguagesScene.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace Application::Core::View::Screens::Languages {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

// The language screen opened from a stand-in settings screen whose title is a Localizable label,
// so a change of language can be seen on it.
class LanguagesSceneTest : public TestSupport::ScreenTest {
 protected:
  // Both scenes have to be registered before the NavigationProvider calls in OpenFromSettings can
  // show them.
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::SceneRegistry::Register("SettingsScene", [](Engine::Node& root) {
      Engine::Node& title = root.AddChild("settingsTitle");
      title.AddComponent<Engine::Label>();
      title.AddComponent<Morvane::Localizations::Localizable>("settings_title");
    });
    LanguagesScene::Register();
  }

  // Opens settings first so that there is a screen to return to, since both back and a chosen
  // language lead there.
  void OpenFromSettings() {
    Infra::Providers::NavigationProvider::Settings();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Languages();
    engine_.Frame();
  }

  // A member of the derived class, so it is destroyed before the members of ScreenTest, such as
  // the storage.
  Engine::HeadlessEngine engine_;
};

TEST_F(LanguagesSceneTest, ListsTheSupportedLanguagesInOrderByTheirOwnNames) {
  OpenFromSettings();
  const Engine::Node& container = engine_.Get("languageContainer");
  std::vector<std::string> names;
  std::vector<std::string> captions;
  for (const auto& row : container.Children()) {
    names.push_back(row->Name());
    captions.push_back(engine_.TextOf(row->Name() + "/title"));
    // The icon is hidden on each row, including that of the language in use.
    EXPECT_FALSE(engine_.Get(row->Name()).Find("icon")->ActiveSelf());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Spanish"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"English", "Español"}));
  // The path names the view because each row has a node called title too.
  EXPECT_EQ(engine_.TextOf("LanguageView/title"), "Language");
}

TEST_F(LanguagesSceneTest, ALanguageWithoutADisplayNameShowsItsEnumerationName) {
  // Set before the screen opens so that the rows are built from this list. Japanese is the one
  // that falls back to its enumeration name.
  LocalizationService::SetSupportedLanguages(
      {Language::Spanish, Language::Japanese, Language::English});
  OpenFromSettings();
  EXPECT_EQ(engine_.TextOf("Spanish/title"), "Español");
  EXPECT_EQ(engine_.TextOf("Japanese/title"), "Japanese");
  EXPECT_EQ(engine_.TextOf("English/title"), "English");
}

TEST_F(LanguagesSceneTest, ChoosingALanguageStoresItRelabelsAndReturnsToSettings) {
  OpenFromSettings();
  engine_.Tap("Spanish");
  // Checked before another frame is stepped: the choice is stored and in force as soon as the tap
  // returns, while the change of scene is checked after a step.
  EXPECT_EQ(storage_->GetString("language", ""), "Spanish");
  EXPECT_EQ(LocalizationService::GetCurrentLanguage(), Language::Spanish);
  engine_.Step(0.1);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "SettingsScene");
  EXPECT_EQ(engine_.TextOf("settingsTitle"), "Ajustes");
}

TEST_F(LanguagesSceneTest, BackReturnsToSettingsWithoutAChange) {
  OpenFromSettings();
  engine_.Tap("backButton");
  engine_.Step(0.1);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "SettingsScene");
  // Leaving by back must neither write another language nor relabel the settings title.
  EXPECT_EQ(storage_->GetString("language", ""), "English");
  EXPECT_EQ(engine_.TextOf("settingsTitle"), "Settings");
}

// Rows, title and back button fit the canvas without cutting text, in both languages and sizes;
// the screenshots are left in the build folder for a person to look at.
TEST_F(LanguagesSceneTest, TheLayoutFitsInBothLanguagesAndSizes) {
  TestSupport::Layout::ForEachLanguage([&](Language language) {
    for (Engine::PixelSize pixels :
         {TestSupport::Layout::kSmallWindow, Engine::PixelSize{1080, 1920}}) {
      SCOPED_TRACE(std::to_string(pixels.width));
      // The canvas size is given when an engine is made, so each size gets an engine of its own in
      // place of the fixture's.
      Engine::HeadlessEngine engine(pixels);
      engine.LoadScene(LanguagesScene::kName);
      engine.Frame();
      const Engine::Rect title = engine.Get("LanguageView/title").CanvasBounds();
      TestSupport::Layout::ExpectNotCut(engine, {"LanguageView/title"});
      // y grows downwards, so this puts the back button wholly above the title.
      EXPECT_LE(engine.Get("backButton").CanvasBounds().Bottom(), title.y);
      // Moves down the list as the lowest edge so far. If the title ends at 200, a first row from
      // 220 to 300 passes and sets it to 300, and a second row starting at 290 would fail as an
      // overlap.
      float top = title.Bottom();
      for (const auto& row : engine.Get("languageContainer").Children()) {
        const Engine::Rect bounds = row->CanvasBounds();
        EXPECT_GE(bounds.y, top);
        EXPECT_LE(bounds.Right(), TestSupport::Layout::kContentRight);
        EXPECT_FALSE(TestSupport::Layout::IsCut(*row->Find("title")));
        top = bounds.Bottom();
      }
      TestSupport::Layout::SaveShot(engine, "languages",
                                    TestSupport::Layout::ShotName(language, pixels));
    }
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Languages
