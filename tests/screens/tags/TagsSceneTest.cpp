/*
 * Drives the custom-tag screen through a headless engine: tests tap nodes by path, type, let a
 * little time pass, then compare what is on screen with the JSON list stored under "custom_tags".
 * Open() needs the scenes that SetUp() registers, and tags a test wants present from the start are
 * saved before it. Most tests share the fixture's engine, while the per-language checks build a
 * small-window engine for each round and load the scene by name. Storage belongs to the fixture,
 * so a test that repeats its steps has to clear what the previous round stored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/tags/TagsScene.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/TextInput.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace Application::Core::View::Screens::Tags {
namespace {

using Domain::Tags::CustomTagsRepository;
using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Navigation::NavigationService;

// The custom-tag screen opened on top of a stand-in check-in screen.
class TagsSceneTest : public TestSupport::ScreenTest {
 protected:
  // The base goes first because it resets the process; scenes registered before it would not
  // survive the reset.
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterStandInHome();
    TagsScene::Register();
  }

  // Home is opened first so that the tag screen lies on top of another one, and each request gets
  // a frame of its own before the next. It may be called again within a test to show the screen
  // afresh.
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Tags();
    engine_.Frame();
  }

  // Names come back in child order, which is the order on screen, so comparing whole vectors also
  // checks which chip is first. A removed chip can still be listed among the children, so
  // destroyed nodes are passed over.
  std::vector<std::string> ChipsIn(const char* container) {
    std::vector<std::string> names;
    for (const auto& chip : engine_.Get(container).Children()) {
      if (!chip->IsDestroyed()) names.push_back(chip->Name());
    }
    return names;
  }

  // False means either that the node does not exist or that it or a parent is inactive. Tests that
  // need the dialog to be gone, not just hidden, compare Find() with nullptr.
  bool Shown(const char* path) {
    Engine::Node* node = engine_.Find(path);
    return node && node->ActiveInHierarchy();
  }

  // The text field is not tapped first: typing straight after the dialog opens has to reach it.
  // The short step at the end gives the dialog time to close and the list time to redraw.
  void AddFeeling(const std::string& name) {
    engine_.Tap("addFeelingButton");
    engine_.Type(name);
    engine_.Tap("InputDialogView/card/buttons/positiveButton");
    engine_.Step(0.1);
  }

  size_t HistorySize() { return NavigationService::History().size(); }

  Engine::HeadlessEngine engine_;
};

// Storing one concern puts the two lists in opposite states, so a message tied to the wrong list
// would show up here. The chip's name is the kind, "_custom_" and the name in lower case: "Rent"
// becomes "concern_custom_rent".
TEST_F(TagsSceneTest, WithoutCustomTagsBothListsSayTheyAreEmpty) {
  CustomTagsRepository::SaveCustomTag("concern", "Rent");
  Open();
  EXPECT_TRUE(Shown("tags_no_custom_feelings"));
  EXPECT_FALSE(Shown("tags_no_custom_concerns"));
  EXPECT_TRUE(ChipsIn("feelingsTagsContainer").empty());
  EXPECT_EQ(ChipsIn("concernsTagsContainer"), std::vector<std::string>{"concern_custom_rent"});
}

TEST_F(TagsSceneTest, AddingAFeelingStoresItFirstAndShowsItsChipWithoutANewHistoryEntry) {
  CustomTagsRepository::SaveCustomTag("feeling", "Tense");
  Open();
  // Counted after Open(), so the two entries it may add itself are not mistaken for one added by
  // the dialog.
  const size_t history = HistorySize();
  AddFeeling("Homesick");
  EXPECT_EQ(storage_->GetString("custom_tags", ""),
            R"(["feeling_custom_homesick","feeling_custom_tense"])");
  EXPECT_EQ(ChipsIn("feelingsTagsContainer"),
            (std::vector<std::string>{"feeling_custom_homesick", "feeling_custom_tense"}));
  EXPECT_EQ(engine_.TextOf("feeling_custom_homesick/text"), "Homesick");
  EXPECT_TRUE(Shown("feeling_custom_homesick/customIndicator"));
  EXPECT_FALSE(Shown("tags_no_custom_feelings"));
  EXPECT_EQ(engine_.Find("InputDialogView"), nullptr);
  EXPECT_EQ(HistorySize(), history);

  // Only the capital differs from the first name, so both give the id "feeling_custom_homesick"
  // and the list must stay at two entries.
  AddFeeling("homesick");
  EXPECT_EQ(storage_->GetString("custom_tags", ""),
            R"(["feeling_custom_homesick","feeling_custom_tense"])");
}

TEST_F(TagsSceneTest, AConcernOfTwoWordsShowsWithOnlyItsFirstLetterRaised) {
  Open();
  engine_.Tap("addConcernButton");
  // Feelings and concerns use the same dialog path; the placeholder is what shows that it was
  // opened for a concern.
  EXPECT_EQ(engine_.Get("InputDialogView/card/textInput")
                .GetComponent<Engine::TextInput>()
                ->Placeholder(),
            "Concern");
  engine_.Type("My Job");
  engine_.Tap("InputDialogView/card/buttons/positiveButton");
  engine_.Step(0.1);
  // The id is lower-cased but keeps its space, and the chip reads "My job" although "My Job" was
  // typed.
  EXPECT_EQ(storage_->GetString("custom_tags", ""), R"(["concern_custom_my job"])");
  EXPECT_EQ(engine_.TextOf("concern_custom_my job/text"), "My job");
}

TEST_F(TagsSceneTest, ABlankNameKeepsTheDialogOpenWithAHintUntilANameIsTyped) {
  Open();
  for (const char* blank : {"", "   "}) {
    // The quotes make the empty name and the three spaces distinguishable in a failure message.
    SCOPED_TRACE(std::string("'") + blank + "'");
    engine_.Tap("addFeelingButton");
    engine_.Type(blank);
    engine_.Tap("InputDialogView/card/buttons/positiveButton");
    engine_.Step(0.1);
    // A refused name must not create the key at all, not even with an empty list.
    EXPECT_FALSE(storage_->Has("custom_tags"));
    ASSERT_TRUE(Shown("InputDialogView"));
    EXPECT_TRUE(Shown("InputDialogView/card/hintText"));
    EXPECT_EQ(engine_.TextOf("InputDialogView/card/hintText"), "Write a name first.");
    // The second press is heard too: the dialog waits for a usable name.
    engine_.Get("InputDialogView/card/textInput").GetComponent<Engine::TextInput>()->SetText("");
    // Typing adds to the text already in the field, so without the clearing above the second round
    // would submit three spaces followed by "Calmer".
    engine_.Type("Calmer");
    engine_.Tap("InputDialogView/card/buttons/positiveButton");
    engine_.Step(0.1);
    EXPECT_EQ(storage_->GetString("custom_tags", ""), R"(["feeling_custom_calmer"])");
    EXPECT_EQ(engine_.Find("InputDialogView"), nullptr);
    // The next round expects the key to be absent again. It is deleted before Open() so that the
    // reopened screen finds no custom tag.
    storage_->Delete("custom_tags");
    Open();
  }
}

TEST_F(TagsSceneTest, ANameTheStoreRefusesStaysInTheDialogWhichSaysItWasNotSaved) {
  Open();
  engine_.Tap("addFeelingButton");
  engine_.Type("Calmer");
  // Writes start failing only after the name is typed, so the refusal is met by the press on the
  // positive button.
  storage_->FailWrites(Platform::WriteFailure::NoSpace);
  engine_.Tap("InputDialogView/card/buttons/positiveButton");
  engine_.Step(0.1);
  ASSERT_TRUE(Shown("InputDialogView"));
  EXPECT_EQ(engine_.TextOf("InputDialogView/card/hintText"),
            "The tag could not be saved. Please try again.");
  EXPECT_EQ(engine_.Get("InputDialogView/card/textInput").GetComponent<Engine::TextInput>()->Text(),
            "Calmer");
  // With room again, the same press succeeds without retyping, which shows that the dialog kept a
  // usable name and still listens.
  storage_->FailWrites(Platform::WriteFailure::None);
  engine_.Tap("InputDialogView/card/buttons/positiveButton");
  engine_.Step(0.1);
  EXPECT_EQ(storage_->GetString("custom_tags", ""), R"(["feeling_custom_calmer"])");
  EXPECT_EQ(engine_.Find("InputDialogView"), nullptr);

  TestSupport::Layout::ForEachLanguage([&](Language language) {
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
    engine.LoadScene(TagsScene::kName);
    engine.Frame();
    engine.Tap("addFeelingButton");
    engine.Type("Calmer");
    storage_->FailWrites(Platform::WriteFailure::NoSpace);
    engine.Tap("InputDialogView/card/buttons/positiveButton");
    engine.Step(0.1);
    // Lifted before the check so that the refusal does not carry over into the next round.
    storage_->FailWrites(Platform::WriteFailure::None);
    EXPECT_FALSE(TestSupport::Layout::IsCut(engine.Get("InputDialogView/card/hintText")));
    TestSupport::Layout::SaveShot(engine, "tags",
                                  TestSupport::Layout::NameOf(language) + "_not_saved_450x800");
  });
}

TEST_F(TagsSceneTest, CancelClosesTheDialogAndStoresNothing) {
  Open();
  engine_.Tap("addFeelingButton");
  engine_.Type("Homesick");
  engine_.Tap("InputDialogView/card/buttons/negativeButton");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.Find("InputDialogView"), nullptr);
  // Checks for the key itself, since a stored empty list would also leave the screen looking
  // empty.
  EXPECT_FALSE(storage_->Has("custom_tags"));
  EXPECT_TRUE(Shown("tags_no_custom_feelings"));
}

TEST_F(TagsSceneTest, ATappedChipIsDeletedOnlyWhenTheQuestionIsAnsweredYes) {
  CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  Open();
  // Tapping a chip only opens the question, a node named "Dialog" that is separate from the dialog
  // for typing names. Answering no must leave both the chip and the stored list as they were.
  engine_.Tap("feeling_custom_homesick");
  engine_.Tap("Dialog/negativeButton");
  engine_.Step(0.1);
  EXPECT_EQ(ChipsIn("feelingsTagsContainer"), std::vector<std::string>{"feeling_custom_homesick"});
  EXPECT_EQ(storage_->GetString("custom_tags", ""), R"(["feeling_custom_homesick"])");

  engine_.Tap("feeling_custom_homesick");
  EXPECT_EQ(engine_.TextOf("Dialog/positiveButton"), "Yes");
  engine_.Tap("Dialog/positiveButton");
  engine_.Step(0.1);
  // Deleting the last tag leaves an empty list under the key; the key is not removed.
  EXPECT_EQ(storage_->GetString("custom_tags", ""), "[]");
  EXPECT_TRUE(ChipsIn("feelingsTagsContainer").empty());
  EXPECT_TRUE(Shown("tags_no_custom_feelings"));
}

// Titles, messages, chips and buttons stay inside the margins without cut text in both
// languages; the screenshots are left in the build folder for a person to look at.
TEST_F(TagsSceneTest, TheLayoutFitsInBothLanguages) {
  // One tag of each kind gives both lists a chip to measure.
  CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  CustomTagsRepository::SaveCustomTag("concern", "My Job");
  TestSupport::Layout::ForEachLanguage([&](Language language) {
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
    engine.LoadScene(TagsScene::kName);
    engine.Frame();
    // Rows are walked from top to bottom, with `top` holding the lower edge of the one before,
    // starting at the back button. If a row ends at 400, the next must start at 399.5 or lower, so
    // an overlap beyond the slack fails.
    float top = engine.Get("backButton").CanvasBounds().Bottom();
    for (const auto& row : engine.Get("TagsView/scroll/content").Children()) {
      // Hidden rows take no part: checking them would be meaningless, and their bounds would move
      // `top` for the rows after them.
      if (!row->ActiveInHierarchy()) continue;
      const Engine::Rect bounds = row->CanvasBounds();
      EXPECT_GE(bounds.y + TestSupport::Layout::kSlack, top) << row->Name();
      EXPECT_LE(bounds.Right(), TestSupport::Layout::kContentRight) << row->Name();
      EXPECT_FALSE(TestSupport::Layout::IsCut(*row)) << row->Name();
      top = bounds.Bottom();
    }
    const std::string name = TestSupport::Layout::NameOf(language);
    // The dialog is opened for the second picture alone, after the rows have been measured.
    if (TestSupport::Layout::SaveShot(engine, "tags", name + "_450x800")) {
      engine.Tap("addFeelingButton");
      TestSupport::Layout::SaveShot(engine, "tags", name + "_dialog_450x800");
    }
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Tags
