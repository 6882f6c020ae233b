/*
 * Opens the counter screen at a fixed time with one stored harm answer and checks the elapsed
 * values, the since text and the effect of edits. An edit changes only the screen until apply
 * writes it, while cancel or leaving drops it. Tests compare the stored JSON with the string saved
 * in SetUp to prove that nothing was written, or ask GetHarmTime for the new start. Sharing goes
 * to a recording sheet with a temporary cache folder. The since text is also tested on its own,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/counter/CounterScene.h"
#include "app/screens/counter/CounterView.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/share/ShareService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::View::Screens::Counter {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Utils::DateTime;
using Morvane::Utils::TimeSpan;
using TestSupport::ScreenTestClock;

// The tags go in as raw JSON, so the caller supplies the quotes, as in "harm_no" with its
// quotation marks; the date is stored in whole Unix seconds.
std::string TrackJson(const DateTime& date, const std::string& tags) {
  return R"({"date":)" + std::to_string(Morvane::Utils::ToUnixSeconds(date)) + R"(,"tags":[)" +
         tags + R"(],"notes":"","pledged":false})";
}

// The counter screen opened from a stand-in home screen on Tuesday 10 March 2026, 12:00 in
// Madrid, with a harm-free start stored on Sunday 8 March at 09:15.
class CounterSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // Replaces the share service before any screen opens, so a share ends up in sheet_ and its
    // picture in the temporary folder.
    Infra::Providers::DependencyProvider::Set(
        std::make_shared<Morvane::Share::ShareService>(sheet_, cache_.Path()));
    // Half a second past the minute, so a tick a frame early or late shows the same seconds.
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 10, 12, 0, 0).AddMilliseconds(500));
    // Kept word for word, so that a test can compare storage with it and notice any write.
    stored_ = std::string("[").append(TrackJson(kHarm, R"("harm_no")")).append("]");
    Morvane::Storage::StorageService::SaveString("daily_tracks", stored_);
    RegisterStandInHome();
    CounterScene::Register();
  }

  // Advances by single frames and not by a longer step, so the clock stays close to half past the
  // second and the seconds box still reads 0.
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Counter();
    engine_.Frame();
  }

  // The values come in the order days, hours, minutes, seconds; tests index into the result, with
  // 0 for days and 1 for hours.
  std::vector<std::string> Shown() {
    std::vector<std::string> values;
    for (const char* item : {"daysItem", "hoursItem", "minutesItem", "secondsItem"}) {
      values.push_back(engine_.TextOf(std::string(item) + "/box/valueText"));
    }
    return values;
  }
  bool Interactable(const char* button) {
    return engine_.Get(button).GetComponent<Engine::Button>()->Interactable();
  }
  static std::string Stored() {
    return Morvane::Storage::StorageService::GetString("daily_tracks", "");
  }
  // Asks the action for the start of the count, so it reflects what apply stored and not what the
  // boxes show.
  static DateTime HarmTime() { return Infra::Providers::ActionProvider::GetHarmTime()->Execute(); }

  const DateTime kHarm = ScreenTestClock::Local(2026, 3, 8, 9, 15, 0);
  std::string stored_;
  TestSupport::TemporaryFolder cache_;
  std::shared_ptr<Platform::Testing::RecordingShareSheet> sheet_ =
      std::make_shared<Platform::Testing::RecordingShareSheet>();
};

TEST_F(CounterSceneTest, CountsFromTheNewestHarmAnswerAndNamesThatMoment) {
  Open();
  // From Sunday 09:15 to Tuesday 12:00 is 2 days, 2 hours and 45 minutes.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "2", "45", "0"}));
  EXPECT_EQ(engine_.TextOf("sinceText"), "Sunday, 08 March 09:15");
  EXPECT_FALSE(Interactable("cancelButton"));
  EXPECT_FALSE(Interactable("applyButton"));
  // The clock goes from about 0.5 to 1.6 seconds past the minute, which shows as one whole second.
  engine_.Step(1.1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "2", "45", "1"}));
  EXPECT_FALSE(Interactable("applyButton")) << "a clock tick is not an edit";
}

TEST_F(CounterSceneTest, AnEditEnablesCancelAndApplyAndTheSinceTextFollowsIt) {
  Open();
  // One more elapsed hour puts the start an hour earlier, so 09:15 becomes 08:15.
  engine_.Tap("hoursItem/increaseValueButton");
  EXPECT_TRUE(Interactable("cancelButton"));
  EXPECT_TRUE(Interactable("applyButton"));
  EXPECT_EQ(engine_.TextOf("sinceText"), "Sunday, 08 March 08:15");

  engine_.Tap("cancelButton");
  EXPECT_FALSE(Interactable("applyButton"));
  EXPECT_EQ(Shown()[1], "2");
  EXPECT_EQ(engine_.TextOf("sinceText"), "Sunday, 08 March 09:15");
  EXPECT_EQ(Stored(), stored_);
}

TEST_F(CounterSceneTest, ResetWritesNothingUntilApplyThenCountsFromNowWithTodayMarked) {
  Open();
  engine_.Tap("resetButton");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0", "0"}));
  // Going back without apply drops the reset: storage is unchanged and the next visit shows two
  // days again.
  engine_.Tap("backButton");
  engine_.Step(0.1);
  EXPECT_EQ(Stored(), stored_);

  Infra::Providers::NavigationProvider::Counter();
  engine_.Frame();
  EXPECT_EQ(Shown()[0], "2");
  engine_.Tap("resetButton");
  engine_.Tap("applyButton");
  const DateTime applied = DateTime::Now();
  // Dates are stored in whole seconds, so the new start may lie a fraction of a second before now.
  EXPECT_LE(applied - HarmTime(), TimeSpan::FromSeconds(1));
  EXPECT_TRUE(
      Infra::Providers::ActionProvider::GetDailyTrack()->Execute(applied).HasTag("harm_no"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_FALSE(Interactable("applyButton")) << "the clock runs again";
}

TEST_F(CounterSceneTest, ApplyingADayLessMovesTheStartOneDayLater) {
  Open();
  // Two days become one with the other boxes unchanged, so the start moves from 8 to 9 March at
  // 09:15. The exact comparison also shows that the clock's half second is not carried into the
  // stored start.
  engine_.Tap("daysItem/decreaseValueButton");
  engine_.Tap("applyButton");
  EXPECT_EQ(HarmTime(), ScreenTestClock::Local(2026, 3, 9, 9, 15, 0));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "45", "0"}));
}

TEST_F(CounterSceneTest, ShareHandsOverAPictureOfTheScreenAndBringsTheButtonsBack) {
  Open();
  engine_.Tap("shareButton");
  engine_.Step(0.1);
  // An ASSERT is needed here because the lines below read the first request.
  ASSERT_EQ(sheet_->requests.size(), 1u);
  EXPECT_TRUE(sheet_->requests[0].image);
  EXPECT_FALSE(sheet_->requests[0].text);
  if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
    // Kept for a person to see that the buttons are not in the shared picture.
    const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "counter";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(*sheet_->requests[0].image, folder / "shared.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The buttons are kept out of the picture, so each of them has to be active again once the share
  // is done.
  for (const char* button :
       {"shareButton", "backButton", "resetButton", "cancelButton", "applyButton"}) {
    EXPECT_TRUE(engine_.Get(button).ActiveInHierarchy()) << button;
  }
}

TEST(CounterViewSinceText, NamesTheWeekdayDayMonthAndTwelveHourTime) {
  TestSupport::ScopedMemoryStorage storage;
  LocalizationService::Load();
  struct Case {
    Language language;
    DateTime time;
    const char* expected;
  };
  // The hour runs from 1 to 12 with no morning or afternoon mark: 14:07 shows as 02:07, while half
  // past midnight and five past noon both show hour 12. The Spanish case also checks the
  // translated, capitalised names.
  const std::vector<Case> cases = {
      {Language::English, DateTime(2026, 3, 3, 14, 7), "Tuesday, 03 March 02:07"},
      {Language::English, DateTime(2026, 3, 5, 0, 30), "Thursday, 05 March 12:30"},
      {Language::English, DateTime(2026, 12, 25, 12, 5), "Friday, 25 December 12:05"},
      {Language::Spanish, DateTime(2026, 3, 3, 9, 41), "Martes, 03 Marzo 09:41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    LocalizationService::SetApplicationLanguage(c.language);
    EXPECT_EQ(CounterView::SinceTextText(c.time), c.expected);
  }
}

// Boxes, buttons and texts stay on the canvas without cut text in both languages; the
// screenshots are left in the build folder for a person to look at.
TEST_F(CounterSceneTest, TheLayoutFitsInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([&](Language language) {
    // The engine is created inside the loop, so each language gets a scene built from scratch.
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    engine.LoadScene(CounterScene::kName);
    engine.Frame();
    TestSupport::Layout::ExpectNotCut(
        engine, {"title", "sinceText", "resetButton/text", "cancelButton/text", "applyButton/text",
                 "daysItem/box/unitText", "minutesItem/box/unitText", "secondsItem/box/unitText"});
    // The seconds box ends the row, so its right edge stands for the whole row. Vertical positions
    // grow downwards: cancel has to start at or below the end of reset, and apply has to end above
    // the bottom of the canvas.
    EXPECT_LE(engine.Get("secondsItem").CanvasBounds().Right(), TestSupport::Layout::kContentRight);
    EXPECT_GE(engine.Get("cancelButton").CanvasBounds().y,
              engine.Get("resetButton").CanvasBounds().Bottom());
    EXPECT_LE(engine.Get("applyButton").CanvasBounds().Bottom(),
              TestSupport::Layout::kCanvasBottom);
    TestSupport::Layout::SaveShot(engine, "counter", TestSupport::Layout::ShotName(language));
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Counter
