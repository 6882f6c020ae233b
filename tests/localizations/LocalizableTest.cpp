/*
 * Checks the Localizable component inside a running headless scene: it looks up its key, applies
 * its TextFormat and writes the result to the Label on the same node. The table and the language
 * are set before the scene loads, because the labels take their first text on creation. Later
 * language changes reach the labels through the list of texts kept by LocalizationService.
 */
#include <gtest/gtest.h>

#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Localizations {
namespace {

// Three labels of one key, one of them in a hidden panel.
class LocalizableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalizationService::Load(LoadTsv::Parse("ID\tEnglish\tSpanish\n"
                                             "myJournal\tmyJournal\tmiDiario\n"
                                             "title\tÁrbol de la Vida\tÁrbol de la vida\n"),
                              {Language::English, Language::Spanish});
    LocalizationService::SetApplicationLanguage(Language::English);
    Engine::SceneRegistry::Register("LocalizableTestScene", [](Engine::Node& root) {
      const auto add = [](Engine::Node& parent, const char* name, const char* key,
                          TextFormat format) {
        Engine::Node& node = parent.AddChild(name);
        node.AddComponent<Engine::Label>("layout text");
        node.AddComponent<Localizable>(key, format);
      };
      add(root, "title", "myJournal", TextFormat::Title);
      add(root, "upper", "title", TextFormat::Upper);
      add(root, "lower", "title", TextFormat::Lower);
      add(root, "missing", "no_such_key", TextFormat::None);
      // The panel is switched off only after its child has been added, so the hidden label still
      // receives its first English text.
      Engine::Node& panel = root.AddChild("panel");
      add(panel, "hidden", "myJournal", TextFormat::None);
      panel.SetActive(false);
    });
    engine_.LoadScene("LocalizableTestScene");
  }

  // Falls back to a search from the scene node when the engine's own lookup does not return the
  // node, as for a label in the inactive panel.
  std::string Text(const char* path) {
    return engine_.Find(path) ? engine_.TextOf(path) : HiddenText(path);
  }
  std::string HiddenText(const char* name) {
    return engine_.GetStage().SceneNode()->Find(name)->GetComponent<Engine::Label>()->Text();
  }

  // Declared before engine_, so the storage is built first and outlives the engine and its scene.
  TestSupport::ScopedMemoryStorage storage_;
  Engine::HeadlessEngine engine_;
};

TEST_F(LocalizableTest, SetsTheFormattedTextWhenCreated) {
  // Title format splits the words at the capital: "myJournal" becomes "My Journal".
  EXPECT_EQ(Text("title"), "My Journal");
  EXPECT_EQ(Text("upper"), "ÁRBOL DE LA VIDA");
  EXPECT_EQ(Text("lower"), "árbol de la vida");
  EXPECT_EQ(Text("missing"), "no_such_key");
  EXPECT_EQ(HiddenText("hidden"), "myJournal");
}

TEST_F(LocalizableTest, ALanguageChangeRelabelsShownLabelsAtOnceAndHiddenOnesWhenShown) {
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  EXPECT_EQ(Text("title"), "Mi Diario");
  // The two texts of this key differ only in the case of one letter, so the lower-case form is the
  // same in both languages.
  EXPECT_EQ(Text("lower"), "árbol de la vida");
  EXPECT_EQ(HiddenText("hidden"), "myJournal");
  engine_.GetStage().SceneNode()->Find("panel")->SetActive(true);
  // The label catches up with the language once its panel is active and a frame has run.
  engine_.Frame();
  EXPECT_EQ(Text("hidden"), "miDiario");
}

TEST_F(LocalizableTest, ADestroyedLabelIsNoLongerRefreshed) {
  const size_t before = LocalizationService::GetLocalizableTexts().size();
  engine_.Get("title").Destroy();
  // The frame lets the destruction take effect before the registered texts are counted again.
  engine_.Frame();
  EXPECT_EQ(LocalizationService::GetLocalizableTexts().size(), before - 1);
  LocalizationService::SetApplicationLanguage(Language::Spanish);  // must not touch the dead label
  EXPECT_EQ(Text("upper"), "ÁRBOL DE LA VIDA");
}

}  // namespace
}  // namespace Morvane::Localizations
