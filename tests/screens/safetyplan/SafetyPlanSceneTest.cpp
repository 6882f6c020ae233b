/*
 * Exercises the safety plan screen from writing entries to storing, sharing and following their
 * links. Write() leaves words in a step's field, Add() also presses the step's button, and both
 * need Open() first. What the screen holds is read through View() and the nodes, and what reached
 * the store through Stored() or a fresh repository, so a test can tell the two apart. Calls go to
 * a recording opener that is installed for the length of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/domain/contacts/ContactsRepository.h"
#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/safetyplan/SafetyPlanScene.h"
#include "app/screens/safetyplan/SafetyPlanView.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/phone/PhoneOpener.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Screens::SafetyPlan {
namespace {

using Domain::SafetyPlan::SafetyPlanRepository;
using Morvane::Storage::StorageService;

// The safety plan opened above a stand-in home screen.
class SafetyPlanSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    RegisterStandInHome();
    SafetyPlanScene::Register();
    // Comes after home and the plan are registered. The test of linked entries needs some scene to
    // open under the name BreathScene.
    Placeholders::PlaceholderScene::RegisterMissing();
    // Use() hands back the opener that was in place. It is kept so that TearDown can restore it;
    // otherwise later tests would go on calling this fixture's recorder.
    previous_ = Platform::PhoneOpener::Use(opener_);
  }
  void TearDown() override {
    Platform::PhoneOpener::Use(previous_);
    ClockedScreenTest::TearDown();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::SafetyPlan();
    engine_.Step(0.5);
  }
  void Write(int step, const std::string& text) {
    const std::string card = "step_" + std::to_string(step);
    engine_.Tap(card + "/entryInput");
    engine_.Type(text);
  }
  void Add(int step, const std::string& text) {
    Write(step, text);
    engine_.Tap("step_" + std::to_string(step) + "/addButton");
    engine_.Frame();
  }
  std::string Scene() { return engine_.GetStage().CurrentScene(); }
  static std::string Stored() { return StorageService::GetString("safety_plan", ""); }
  SafetyPlanView& View() { return *engine_.Get("SafetyPlanView").GetComponent<SafetyPlanView>(); }

  std::shared_ptr<Platform::RecordingPhoneOpener> opener_ =
      std::make_shared<Platform::RecordingPhoneOpener>();
  std::shared_ptr<Platform::PhoneOpener> previous_;
};

TEST_F(SafetyPlanSceneTest, StoresTwoSecondsAfterTheLastChangeAndKeepsWordsLeftInAField) {
  Open();
  Add(1, "I stop answering messages");
  // 1.8 seconds is short of the two-second wait, and 0.4 more makes 2.2, which is past it. Both
  // sums leave room for the frame that Add() runs.
  engine_.Step(1.8);
  EXPECT_EQ(Stored(), "");
  engine_.Step(0.4);
  EXPECT_EQ(SafetyPlanRepository().Get().Entries(1).at(0).text, "I stop answering messages");

  // Words typed but not added yet are kept as an entry when the screen is left.
  Write(3, "A walk in the park");
  engine_.Tap("backButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_EQ(SafetyPlanRepository().Get().Entries(3).at(0).text, "A walk in the park");
}

TEST_F(SafetyPlanSceneTest, EntriesAreChangedMovedAndRemovedInPlace) {
  Open();
  for (const char* text : {"my dog", "summer", "my brother"}) Add(7, text);
  engine_.Tap("step_7/entry_0/text");
  EXPECT_EQ(engine_.Get("step_7/entryInput").GetComponent<Engine::TextInput>()->Text(), "my dog");
  engine_.Type(", Biscuit");
  // The entry follows the words as they are typed.
  EXPECT_EQ(engine_.TextOf("step_7/entry_0/text"), "my dog, Biscuit");
  // While an entry is being edited this button ends the edit and does not add a fourth row. Moving
  // row 0 down then puts summer first and the edited dog entry second, and removing row 2 takes my
  // brother, which leaves the two rows checked below.
  engine_.Tap("step_7/addButton");
  engine_.Frame();
  engine_.Tap("step_7/entry_0/tools/downButton");
  engine_.Frame();
  engine_.Tap("step_7/entry_2/tools/removeButton");
  engine_.Frame();
  const auto& entries = View().GetPlan().Entries(7);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "summer");
  EXPECT_EQ(entries[1].text, "my dog, Biscuit");
  EXPECT_EQ(engine_.TextOf("step_7/entry_1/text"), "my dog, Biscuit");
}

TEST_F(SafetyPlanSceneTest, ATwentyFirstEntrySaysTheStepIsFull) {
  Open();
  for (int i = 0; i < 20; ++i) Add(6, "entry " + std::to_string(i));
  // The pointer is held across the next Add(), so the note has to remain the same node while the
  // rows of its card change.
  Engine::Node* note = engine_.Get("step_6").Find("note");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->ActiveInHierarchy());
  Add(6, "one too many");
  EXPECT_TRUE(note->ActiveInHierarchy());
  EXPECT_NE(engine_.TextOf("step_6/note").find("20 entries"), std::string::npos);
  EXPECT_EQ(View().GetPlan().Entries(6).size(), 20u);
}

TEST_F(SafetyPlanSceneTest, ASaveTheStoreRefusesKeepsTheScreenAndSaysWhy) {
  Open();
  Add(2, "A warm shower");
  // From here writes fail, so the save made on leaving is refused. The entry remains on the
  // screen, and once writes work again the same button saves it and leaves.
  storage_->FailWrites(Platform::WriteFailure::NoSpace);
  engine_.Tap("backButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "SafetyPlanScene");
  EXPECT_TRUE(engine_.Get("saveError").ActiveInHierarchy());
  EXPECT_NE(engine_.TextOf("saveErrorText").find("no space"), std::string::npos);
  EXPECT_EQ(engine_.TextOf("step_2/entry_0/text"), "A warm shower");
  storage_->FailWrites(Platform::WriteFailure::None);
  engine_.Tap("backButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_EQ(SafetyPlanRepository().Get().Entries(2).at(0).text, "A warm shower");
}

TEST_F(SafetyPlanSceneTest, LinkedEntriesOpenTheirActivityOrCallThroughTheCheckedPath) {
  // Added before Open() so that the links of step 4 include this person as contact_0.
  Domain::Contacts::ContactsRepository().Add({"Ana", "+34 600 111 222"});
  Open();
  // Write() and not Add(), because the link has to be chosen between typing the words and pressing
  // the button.
  Write(2, "Slow breathing");
  engine_.Tap("step_2/links/Breath");
  engine_.Tap("step_2/addButton");
  engine_.Frame();
  // A chosen person with no words of one's own is written as their name.
  engine_.Tap("step_4/links/contact_0");
  engine_.Tap("step_4/addButton");
  engine_.Frame();
  Add(5, "My doctor, 020 7946 0000");
  EXPECT_EQ(engine_.TextOf("step_4/entry_0/text"), "Ana");

  engine_.Tap("step_4/entry_0/tools/openButton");
  engine_.Tap("step_5/entry_0/tools/openButton");
  // Spaces are dropped and a leading plus is kept. The second number comes out of the words of the
  // entry itself, since no contact was chosen there.
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"tel:+34600111222", "tel:02079460000"}));
  const std::string text = View().ShareText();
  EXPECT_NE(text.find("My safety plan"), std::string::npos) << text;
  EXPECT_NE(text.find("2. Things I can do on my own to feel calmer\n- Slow breathing"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("- Ana (+34 600 111 222)"), std::string::npos) << text;
  EXPECT_EQ(text.find("1. Signs"), std::string::npos) << "an empty step is left out";

  // This comes last because it leaves the plan's scene, and View() needs that scene.
  engine_.Tap("step_2/entry_0/tools/openButton");
  engine_.Step(0.5);
  EXPECT_EQ(Scene(), "BreathScene");
}

// Headings, sentences, examples and rows stay inside the margins without cut text in both
// languages, with a row in every step; the screenshots are left for a person to look at.
TEST_F(SafetyPlanSceneTest, TheLayoutFitsInBothLanguages) {
  Domain::SafetyPlan::SafetyPlan plan;
  for (int step = 1; step <= 7; ++step)
    plan.Add(step, {"Something I wrote for this step, in a few words.", std::nullopt});
  SafetyPlanRepository().Save(plan);
  TestSupport::Layout::ForEachLanguage([&](TestSupport::Layout::Language language) {
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    engine.LoadScene(SafetyPlanScene::kName);
    engine.Step(0.5);
    // Comparing with an empty list instead of testing a flag lets a failure print the labels that
    // were cut.
    EXPECT_EQ(TestSupport::Layout::CutLabels(engine.Get("SafetyPlanView/scroll")),
              std::vector<std::string>{});
    for (const auto& card : engine.Get("SafetyPlanView/scroll/content").Children()) {
      if (!card->ActiveSelf()) continue;
      EXPECT_LE(card->CanvasBounds().Right(), TestSupport::Layout::kContentRight) << card->Name();
    }
    // Makes sure the stored rows were really drawn; without them the checks above could pass on
    // emptier cards.
    EXPECT_NE(engine.Find("step_7/entry_0"), nullptr);
    TestSupport::Layout::SaveShot(engine, "safety_plan", TestSupport::Layout::ShotName(language));
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::SafetyPlan
