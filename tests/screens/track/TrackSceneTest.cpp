/*
 * Exercises the check-in screen by choosing tags and writing notes, then reads the raw JSON under
 * "daily_tracks" to see what was saved. A track is handed over on opening, and the screen saves it
 * on leaving, on opening the custom-tag screen, when the app pauses, and two seconds after the
 * last edit. The clock is virtual and starts at the date given to the tracks, so the stored text
 * can be predicted exactly. The storage can be told to refuse writes, in which case leaving must
 * fail and keep the screen open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tag.h"
#include "app/domain/tracks/DailyTrack.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/tags/TagsScene.h"
#include "app/screens/track/TrackScene.h"
#include "app/widgets/tags/TagView.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/TextInput.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Screens::Track {
namespace {

using Domain::Tracks::DailyTrack;
using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Utils::DateTime;
using TestSupport::ScreenTestClock;

// The check-in opened from a stand-in home screen on Thursday 5 March 2026, 10:00 in Madrid.
class TrackSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  // The base reset comes before the clock and the scenes are set up. The custom-tag screen is
  // registered as well because one test opens it from the check-in.
  void SetUp() override {
    ClockedScreenTest::SetUp();
    clock_.SetNow(kNow);
    RegisterStandInHome();
    TrackScene::Register();
    Tags::TagsScene::Register();
  }

  // The track travels as std::any because the screen accepts either a shared_ptr to a DailyTrack
  // or a DailyTrack by value. Home is opened first so that leaving has a screen to return to.
  void Open(std::any track) {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Track(std::move(track));
    engine_.Frame();
  }
  // Leaving is also what triggers a save, so this may end on the same screen when the store
  // refuses.
  void Back() {
    engine_.Tap("backButton");
    engine_.Step(0.1);
  }
  // A chip's node is named after its tag id, so the id doubles as the path.
  bool Selected(const std::string& id) {
    return engine_.Get(id).GetComponent<Widgets::Tags::TagView>()->IsSelected();
  }
  // The ids follow the order of the chips on screen, not the order in which they were tapped.
  // Chips already destroyed but still listed are skipped before their selection is looked up.
  std::vector<std::string> SelectedIn(const char* container) {
    std::vector<std::string> ids;
    for (const auto& chip : engine_.Get(container).Children()) {
      if (!chip->IsDestroyed() && Selected(chip->Name())) ids.push_back(chip->Name());
    }
    return ids;
  }
  // Returns the text exactly as stored, or an empty string when nothing has been saved. Comparing
  // raw text also pins the field order and the lack of spaces.
  static std::string Stored() {
    return Morvane::Storage::StorageService::GetString("daily_tracks", "");
  }
  // Dates are stored as whole Unix seconds, so expected JSON is built with this.
  static std::string Seconds(const DateTime& date) {
    return std::to_string(Morvane::Utils::ToUnixSeconds(date));
  }

  // Used for both the clock and the tracks. It stays fixed while stepped frames move the clock on,
  // so a stored date equal to it comes from the track and not from the moment of saving.
  const DateTime kNow = ScreenTestClock::Local(2026, 3, 5, 10, 0, 0);
};

TEST_F(TrackSceneTest, ShowsTheDayAndEveryGroupInItsOrder) {
  Open(std::make_shared<DailyTrack>(kNow));
  // The day's digits are a key of their own, so each language writes the day its way.
  EXPECT_EQ(engine_.TextOf("dateText"),
            "Thursday, " + LocalizationService::GetText("05") + " March");
  std::vector<std::string> harm;
  for (const auto& chip : engine_.Get("harmTagsContainer").Children()) harm.push_back(chip->Name());
  EXPECT_EQ(harm, (std::vector<std::string>{"harm_no", "harm_yes"}));
  // These counts hold because storage starts empty and no custom tags are added; a change to the
  // built-in tags has to be matched here.
  EXPECT_EQ(engine_.Get("difficultyTagsContainer").Children().size(), 5u);
  EXPECT_EQ(engine_.Get("feelingsTagsContainer").Children().size(), 23u);
  EXPECT_EQ(engine_.Get("concernsTagsContainer").Children().size(), 12u);
  EXPECT_TRUE(SelectedIn("feelingsTagsContainer").empty());
}

TEST_F(TrackSceneTest, SingleChoiceGroupsReplaceOrClearTheirChoice) {
  Open(std::make_shared<DailyTrack>(kNow));
  engine_.Tap("harm_no");
  // Harm allows one choice, so the second tap replaces the first.
  engine_.Tap("harm_yes");
  EXPECT_EQ(SelectedIn("harmTagsContainer"), std::vector<std::string>{"harm_yes"});
  engine_.Tap("difficulty_hard");
  // A second tap on the chosen chip clears it, so the group can go back to having no answer.
  engine_.Tap("difficulty_hard");
  EXPECT_TRUE(SelectedIn("difficultyTagsContainer").empty());
}

TEST_F(TrackSceneTest, ATwentyFirstFeelingLeavesOnlyItselfSelected) {
  Open(std::make_shared<DailyTrack>(kNow));
  const auto feelings = Domain::Tags::Tag::GetAll("feeling");
  // Twenty choices are all kept. The next tap, on index 20, is the twenty-first: it drops the
  // earlier twenty and stays selected alone. The list must therefore hold at least 21 feelings.
  for (int i = 0; i < 20; ++i) engine_.Tap(feelings[i]->GetId());
  EXPECT_EQ(SelectedIn("feelingsTagsContainer").size(), 20u);
  engine_.Tap(feelings[20]->GetId());
  EXPECT_EQ(SelectedIn("feelingsTagsContainer"), std::vector<std::string>{feelings[20]->GetId()});
}

TEST_F(TrackSceneTest, LeavingStoresTheTrackAsCompactJsonWithItsNotes) {
  Open(std::make_shared<DailyTrack>(kNow));
  engine_.Tap("harm_no");
  engine_.Tap("difficulty_medium");
  engine_.Tap("feeling_calm");
  engine_.Tap("feeling_tired");
  // The notes field needs a tap before typing, unlike the dialog on the custom-tag screen.
  engine_.Tap("notesInput");
  engine_.Type("A walk helped.");
  Back();
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
  EXPECT_EQ(Stored(),
            "[{\"date\":" + Seconds(kNow) +
                R"(,"tags":["harm_no","difficulty_medium","feeling_calm","feeling_tired"],)"
                R"("notes":"A walk helped.","pledged":false}])");
}

TEST_F(TrackSceneTest, LeavingAtOnceStoresTheEmptyDay) {
  Open(std::make_shared<DailyTrack>(kNow));
  Back();
  // A day left untouched is still written, with its date, an empty tag list and empty notes.
  EXPECT_EQ(Stored(), "[{\"date\":" + Seconds(kNow) + R"(,"tags":[],"notes":"","pledged":false}])");
}

// The custom-tag screen on top saves the track; coming back shows the same track with the new
// feeling first, whether the track came shared or as a copy.
TEST_F(TrackSceneTest, ANewCustomFeelingShowsFirstWithTheEarlierChoicesKept) {
  for (bool shared : {true, false}) {
    SCOPED_TRACE(shared ? "shared track" : "track copy");
    // Clears what the first round left, both the saved day and the custom feeling; otherwise the
    // second round would start with "Homesick" already there.
    Morvane::Storage::StorageService::SaveString("daily_tracks", "[]");
    Domain::Tags::CustomTagsRepository::DeleteCustomTag("feeling_custom_homesick");
    // Both branches are wrapped in std::any because a conditional expression needs a common type.
    Open(shared ? std::any(std::make_shared<DailyTrack>(kNow)) : std::any(DailyTrack(kNow)));
    engine_.Tap("harm_yes");
    engine_.Tap("feeling_sad");
    engine_.Tap("addCustomFeelingButton");
    engine_.Step(0.1);
    ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "TagsScene");
    engine_.Tap("addFeelingButton");
    engine_.Type("Homesick");
    engine_.Tap("InputDialogView/card/buttons/positiveButton");
    engine_.Step(0.1);
    Back();
    ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "TrackScene");
    EXPECT_EQ(engine_.Get("feelingsTagsContainer").Children().front()->Name(),
              "feeling_custom_homesick");
    // The new feeling appears but is not chosen automatically; only the choice made before leaving
    // is selected.
    EXPECT_EQ(SelectedIn("feelingsTagsContainer"), std::vector<std::string>{"feeling_sad"});
    EXPECT_EQ(SelectedIn("harmTagsContainer"), std::vector<std::string>{"harm_yes"});
    engine_.Tap("feeling_custom_homesick");
    Back();
    // Reading the day back through the action shows that the tap made after returning reached the
    // stored track, for a shared track and for a copy alike.
    EXPECT_TRUE(Infra::Providers::ActionProvider::GetDailyTrack()->Execute(kNow).HasTag(
        "feeling_custom_homesick"));
  }
}

// The system may end the app at any moment: the words are stored two seconds after the last
// edit and whenever the app is paused, without leaving the screen.
TEST_F(TrackSceneTest, EditsAreStoredTwoSecondsAfterTheLastOneAndWhenTheAppIsPaused) {
  Open(std::make_shared<DailyTrack>(
      Infra::Providers::ActionProvider::GetDailyTrack()->Execute(kNow)));
  // Counted after opening, so writes made while the screen was being set up are left out.
  const int flushesBefore = storage_->FlushCount();
  engine_.Tap("notesInput");
  engine_.Type("Rain all day.");
  engine_.Step(1.5);
  engine_.Tap("feeling_sad");
  engine_.Step(1.5);
  // Three seconds after the typing but only 1.5 after the chip was tapped. A wait counted from the
  // first edit would have ended at 2.0 and stored the words already.
  EXPECT_EQ(Stored().find("Rain all day."), std::string::npos) << "an edit restarts the wait";
  // Brings the time since the last edit to 2.1 seconds, just past the wait.
  engine_.Step(0.6);
  EXPECT_NE(Stored().find("\"tags\":[\"feeling_sad\"],\"notes\":\"Rain all day.\""),
            std::string::npos)
      << Stored();
  EXPECT_EQ(storage_->FlushCount(), flushesBefore + 1) << "one durable write for the whole burst";

  engine_.Tap("notesInput");
  engine_.Type(" A call helped.");
  // No time is stepped between the typing and the check, so the words can only have been stored by
  // the pause itself.
  Engine::AppLifecycle::Pause();
  EXPECT_NE(Stored().find("Rain all day. A call helped."), std::string::npos) << Stored();
  const int flushesAfterPause = storage_->FlushCount();
  // Long enough for a delayed save left over from the typing to run. Neither that nor leaving may
  // write again what the pause has already stored.
  engine_.Step(3);
  Back();
  EXPECT_EQ(storage_->FlushCount(), flushesAfterPause) << "nothing changed, nothing is written";
}

// A full disk must not turn into a check-in shown as done with its note gone.
TEST_F(TrackSceneTest, ASaveTheStoreRefusesKeepsTheWordsOnScreenAndSaysWhy) {
  for (Language language : {Language::English, Language::Spanish}) {
    SCOPED_TRACE(Morvane::Localizations::ToName(language));
    LocalizationService::SetApplicationLanguage(language);
    // Writes must work while a round is being prepared; they are refused again only once the
    // screen is open.
    storage_->FailWrites(Platform::WriteFailure::None);
    // Without this the second language would find the words saved by the first, and the final
    // check would pass for the wrong reason.
    Morvane::Storage::StorageService::Delete("daily_tracks");
    Open(std::make_shared<DailyTrack>(kNow));
    storage_->FailWrites(Platform::WriteFailure::NoSpace);
    engine_.Tap("notesInput");
    engine_.Type("Words I must not lose");
    Back();
    EXPECT_EQ(Engine::SceneLoader::CurrentScene(), TrackScene::kName) << "the screen stays";
    EXPECT_TRUE(engine_.Get("saveErrorText").ActiveInHierarchy());
    // The message has to name the lack of space in the selected language, so it is compared with
    // that text's own key.
    EXPECT_EQ(engine_.TextOf("saveErrorText"),
              LocalizationService::GetText("track_save_failed_no_space"));
    EXPECT_EQ(engine_.Get("notesInput").GetComponent<Engine::TextInput>()->Text(),
              "Words I must not lose");
    EXPECT_FALSE(engine_.Get("saveErrorText").GetComponent<Engine::Label>()->IsEllipsized());
    // The picture is extra: without the variable the block is skipped and the checks are the same.
    if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
      const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "track";
      std::filesystem::create_directories(folder);
      engine_.CaptureScreen(
          folder / (std::string(Morvane::Localizations::ToName(language)) + "_save_failed.png"));
    }
    // About 1.2 seconds have been stepped since the typing, less than the two-second wait, so it
    // is Back() that asks for the save again.
    engine_.Step(1.1);
    Back();
    EXPECT_EQ(Engine::SceneLoader::CurrentScene(), TrackScene::kName) << "still no room";

    storage_->FailWrites(Platform::WriteFailure::None);
    engine_.Step(1.1);
    Back();
    EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
    // The words were typed once, before the first refusal, so finding them stored shows that they
    // survived both failed attempts.
    EXPECT_NE(Stored().find("Words I must not lose"), std::string::npos) << Stored();
  }
}

// Headings, chips, buttons and notes stay inside the margins without cut text in both
// languages; the screenshots are left in the build folder for a person to look at.
TEST_F(TrackSceneTest, TheLayoutFitsInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([&](Language language) {
    // Each round has its own engine, given the fixture's clock so that the screen stays on the
    // same day.
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    // Loaded by name, without navigation and without a track being handed over.
    engine.LoadScene(TrackScene::kName);
    engine.Frame();
    // Holds the lower edge of the row above, starting with the back button. After a row ending at
    // 600, the next may start no higher than 599.5.
    float top = engine.Get("backButton").CanvasBounds().Bottom();
    for (const auto& row : engine.Get("TrackView/scroll/content").Children()) {
      // A hidden row is left out of the checks and does not move `top`.
      if (!row->ActiveSelf()) continue;
      const Engine::Rect bounds = row->CanvasBounds();
      EXPECT_GE(bounds.y + TestSupport::Layout::kSlack, top) << row->Name();
      EXPECT_LE(bounds.Right(), TestSupport::Layout::kContentRight) << row->Name();
      EXPECT_FALSE(TestSupport::Layout::IsCut(*row)) << row->Name();
      for (const auto& chip : row->Children()) {
        // Not all children of a row have a "text" node; those without one have no label to check
        // here.
        if (auto* text = chip->Find("text")) {
          EXPECT_FALSE(TestSupport::Layout::IsCut(*text)) << chip->Name();
        }
      }
      top = bounds.Bottom();
    }
    TestSupport::Layout::SaveShot(engine, "track", TestSupport::Layout::ShotName(language));
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Track
