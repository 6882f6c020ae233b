/*
 * Drives the journal scene by taps and reads the outcome back from the node tree: month calendar,
 * week strip, today's check-in button, share buttons and privacy card. Day cells are named by
 * their date, so a path such as daysContainer/2026-03-09 reaches one day. The clock stands at
 * 10:30 on 15 March 2026 unless a test moves it, which makes the 15th the last open day of the
 * month.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/journal/JournalDayView.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "tests/screens/journal/JournalScreensFixture.h"

namespace Application::Core::View::Screens::Journal {
namespace {

using Infra::Providers::NavigationProvider;
using Widgets::Journal::JournalDayView;

// Colours as text, so a failure shows both.
std::string ToText(Engine::Color color) {
  // std::to_string keeps six decimals, so components that differ by less than that can compare as
  // equal.
  return std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b) +
         " " + std::to_string(color.a);
}

class JournalSceneTest : public ::testing::Test, protected JournalScreensFixture {
 protected:
  // Returns the names of the cells in child order, which is the order the calendar shows them in.
  std::vector<std::string> MonthCells() {
    std::vector<std::string> names;
    for (const auto& cell : engine_.Get("daysContainer").Children()) {
      // The container can still list cells that are already destroyed; counting them would make
      // the month look too long after a change of month.
      if (!cell->IsDestroyed()) names.push_back(cell->Name());
    }
    return names;
  }
  Engine::Node& MonthCell(const std::string& date) { return engine_.Get("daysContainer/" + date); }
  // Takes a container and a date, and works for the month and the week strip alike because the
  // cells of both have a selectedImage with a Panel.
  std::string StatusOf(const std::string& path) {
    return ToText(engine_.Get(path + "/selectedImage").GetComponent<Engine::Panel>()->Fill());
  }
};

TEST_F(JournalSceneTest, TheMonthOnTheFifteenthDimsAndLocksTheRestOfTheMonthAndStopsAtIt) {
  Open(&NavigationProvider::Journal);
  EXPECT_EQ(engine_.TextOf("dateText"), "March 2026");
  const std::vector<std::string> cells = MonthCells();
  ASSERT_EQ(cells.size(), 31u);
  // Day order with no leading blanks: 1 March 2026 is a Sunday and comes first all the same.
  EXPECT_EQ(cells.front(), "2026-03-01");
  EXPECT_EQ(cells.back(), "2026-03-31");
  EXPECT_EQ(engine_.TextOf("daysContainer/2026-03-01/weekDay"), "Sun");
  EXPECT_EQ(engine_.TextOf("daysContainer/2026-03-02/weekDay"), "Mon");
  EXPECT_EQ(engine_.TextOf("daysContainer/2026-03-09/selectedImage/number"), "9");
  for (int day = 1; day <= 31; ++day) {
    // Cell names pad the day to two digits: 9 gives 2026-03-09, 15 gives 2026-03-15.
    const std::string date = "2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    EXPECT_FLOAT_EQ(MonthCell(date).Alpha(), day <= 15 ? 1.0f : JournalDayView::kFutureAlpha)
        << date;
  }

  // The 20th is five days ahead, so the tap must open nothing and leave the journal as the current
  // scene.
  engine_.Tap("daysContainer/2026-03-20");
  engine_.Step(0.1);
  EXPECT_EQ(CurrentScene(), "JournalScene");

  // The current month is the last one, so next changes neither the title nor the number of cells.
  engine_.Tap("nextButton");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.TextOf("dateText"), "March 2026");
  EXPECT_EQ(MonthCells().size(), 31u);
}

TEST_F(JournalSceneTest, PreviousShowsFebruaryWithEveryDayOpenAndBackToTheCurrentMonth) {
  Open(&NavigationProvider::Journal);
  engine_.Tap("previousButton");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.TextOf("dateText"), "February 2026");
  const std::vector<std::string> cells = MonthCells();
  ASSERT_EQ(cells.size(), 28u);
  // Seen from 15 March each day of February is past, so none is dimmed.
  for (const std::string& date : cells) EXPECT_FLOAT_EQ(MonthCell(date).Alpha(), 1.0f) << date;

  engine_.Tap("nextButton");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.TextOf("dateText"), "March 2026");

  // Two steps back from March reach January 2026 and twelve more January 2025. The loop steps no
  // frame between the taps, so each tap has to count by itself.
  for (int i = 0; i < 14; ++i) engine_.Tap("previousButton");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.TextOf("dateText"), "January 2025");
}

TEST_F(JournalSceneTest, APastDayOpensItsCheckInWithTheTrackOfThatDay) {
  Store(Local(2026, 2, 10, 21, 5), {"harm_yes", "feeling_calm"}, "walked");
  Open(&NavigationProvider::Journal);
  engine_.Tap("previousButton");
  engine_.Step(0.1);
  engine_.Tap("daysContainer/2026-02-10");
  engine_.Step(0.1);
  const auto track = OpenedTrack();
  ASSERT_TRUE(track.has_value());
  // The time of 21:05 shows that the stored track itself was opened and not a new one made for
  // that day.
  EXPECT_EQ(track->GetDate(), Local(2026, 2, 10, 21, 5));
  EXPECT_EQ(track->GetNotes(), "walked");
}

// The very first read of an absent store keeps one empty track dated at that moment, so the
// store here was started on an earlier day.
TEST_F(JournalSceneTest, TodayOpenedFromTheCalendarWithoutATrackIsDatedAtMidnight) {
  SetLocalNow(Local(2026, 3, 1, 9, 0));
  Store(Local(2026, 3, 1, 9, 0), {"harm_yes"});
  // A track dated at the tap would carry 10:30, so the midnight expected below tells the
  // calendar's way in from that of the check-in button.
  SetLocalNow(Local(2026, 3, 15, 10, 30));
  Open(&NavigationProvider::Journal);
  engine_.Tap("daysContainer/2026-03-15");
  engine_.Step(0.1);
  const auto track = OpenedTrack();
  ASSERT_TRUE(track.has_value());
  EXPECT_EQ(track->GetDate(), Local(2026, 3, 15));
  EXPECT_FALSE(track->IsCompleted());
}

TEST_F(JournalSceneTest, TodaysCheckInButtonOpensTodayDatedAtTheTap) {
  Open(&NavigationProvider::Journal);
  engine_.Tap("todayCard/dailyTrack");
  engine_.Step(0.1);
  const auto track = OpenedTrack();
  ASSERT_TRUE(track.has_value());
  // The clock does not run on with the frames, so the time of the tap is still exactly 10:30.
  EXPECT_EQ(track->GetDate(), Local(2026, 3, 15, 10, 30));
}

// The status background by day: only harmed days are red, today without an answer is Tide, and
// harm-free or unanswered past days have none.
TEST_F(JournalSceneTest, CellsAreColouredByTheStatusOfTheirDay) {
  // White with zero alpha. ToText includes all four components, so a cell without a status must
  // have exactly this fill.
  const Engine::Color none{1, 1, 1, 0};
  struct Case {
    int day;
    std::vector<std::string> tags;
    Engine::Color expected;
  };
  // The tags read the other way round from what one may expect: harm_yes is the harm-free answer
  // and harm_no the harmed one, so only the 14th is red. The 11th has no tags and is not stored at
  // all.
  const std::vector<Case> cases = {
      {12, {"harm_yes"}, none},
      {13, {"feeling_sad"}, none},
      {14, {"harm_no", "difficulty_hard"}, Engine::Theme::HarmedDay},
      {11, {}, none},
  };
  for (const Case& c : cases) {
    if (!c.tags.empty()) Store(Local(2026, 3, c.day, 9, 0), c.tags);
  }
  Open(&NavigationProvider::Journal);
  for (const Case& c : cases) {
    // The days need no padding because they have two digits. They must also lie between the 9th
    // and the 15th, as each is looked up in the week strip too.
    const std::string date = "2026-03-" + std::to_string(c.day);
    SCOPED_TRACE(date);
    EXPECT_EQ(StatusOf("daysContainer/" + date), ToText(c.expected));
    EXPECT_EQ(StatusOf("weekTracksContainer/" + date), ToText(c.expected));
  }
  EXPECT_EQ(StatusOf("daysContainer/2026-03-15"), ToText(Engine::Theme::Tide));
  EXPECT_EQ(StatusOf("daysContainer/2026-03-16"), ToText(none));
}

TEST_F(JournalSceneTest, TodayAnsweredAsHarmedTurnsRed) {
  // An answer for today takes precedence over the Tide background that an unanswered today has.
  Store(Local(2026, 3, 15, 8, 0), {"harm_no"});
  Open(&NavigationProvider::Journal);
  EXPECT_EQ(StatusOf("daysContainer/2026-03-15"), ToText(Engine::Theme::HarmedDay));
}

TEST_F(JournalSceneTest, TheWeekStripShowsTheLastSevenDaysEndingTodayWithNotesMarked) {
  // A track with notes but no tags is enough for the notes mark, in the week strip and in the
  // month.
  Store(Local(2026, 3, 10, 20, 0), {}, "only a note");
  Open(&NavigationProvider::Journal);
  std::vector<std::string> names;
  for (const auto& cell : engine_.Get("weekTracksContainer").Children())
    names.push_back(cell->Name());
  // Today counts as one of the seven days, so the strip starts at 15 - 6 = 9.
  EXPECT_EQ(names, (std::vector<std::string>{"2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12",
                                             "2026-03-13", "2026-03-14", "2026-03-15"}));
  EXPECT_TRUE(engine_.Get("weekTracksContainer/2026-03-10/notesImage").ActiveSelf());
  EXPECT_FALSE(engine_.Get("weekTracksContainer/2026-03-11").Find("notesImage")->ActiveSelf());
  EXPECT_TRUE(engine_.Get("daysContainer/2026-03-10/notesImage").ActiveSelf());
}

TEST_F(JournalSceneTest, AnEmptyTodayShowsTheAlertAndBeatsEveryFiveSecondsUntilCheckedIn) {
  Open(&NavigationProvider::Journal);
  EXPECT_TRUE(engine_.Get("todayCard/dailyTrack/alertIcon").ActiveSelf());
  Engine::Node& button = engine_.Get("todayCard/dailyTrack");
  // With the 0.1 s of Open, the scale is read at 4.9, 5.2, 5.6 and 10.4 s: before the first beat,
  // during it, after it and during the second.
  engine_.Step(4.8);
  EXPECT_FLOAT_EQ(button.Scale().x, 1.0f);
  engine_.Step(0.3);
  EXPECT_GT(button.Scale().x, 1.0f);
  engine_.Step(0.4);
  EXPECT_FLOAT_EQ(button.Scale().x, 1.0f);
  engine_.Step(4.8);
  EXPECT_GT(button.Scale().x, 1.0f);

  Store(Local(2026, 3, 15, 10, 31), {"harm_yes"});
  // Goes by way of home so that the journal is opened again and decides about the alert with the
  // new check-in in the store.
  Open(&NavigationProvider::Home);
  Open(&NavigationProvider::Journal);
  EXPECT_FALSE(engine_.Get("todayCard/dailyTrack").Find("alertIcon")->ActiveSelf());
  // The reference taken earlier belongs to the journal that was left, so the node is looked up
  // again.
  Engine::Node& again = engine_.Get("todayCard/dailyTrack");
  // 24 steps of 0.5 s make 12 s, long enough for the beats that would be due after 5 and 10 s.
  for (int i = 0; i < 24; ++i) {
    engine_.Step(0.5);
    ASSERT_FLOAT_EQ(again.Scale().x, 1.0f) << "after " << (i + 1) * 0.5 << " s";
  }
}

TEST_F(JournalSceneTest, TheShareButtonsOpenTheJournalShareScreenAboveTheJournal) {
  for (const char* button : {"shareJournal", "WidgetPanelJournalShareView/shareButton"}) {
    SCOPED_TRACE(button);
    Open(&NavigationProvider::Journal);
    engine_.Tap(button);
    engine_.Step(0.1);
    EXPECT_EQ(CurrentScene(), "JournalShareScene");
    // Back leads to the journal again, which shows that the share screen was opened on top of it.
    engine_.Tap("backButton");
    engine_.Step(0.1);
    EXPECT_EQ(CurrentScene(), "JournalScene");
  }
}

TEST_F(JournalSceneTest, ThePrivacyCardOpensThePasscodeSettingsAndHidesOnceTheLockIsOn) {
  Open(&NavigationProvider::Journal);
  engine_.Tap("secureButton");
  engine_.Step(0.1);
  EXPECT_EQ(CurrentScene(), "PasscodeSettingsScene");

  // The setting is written straight to the store, and the journal is opened again to pick it up.
  Morvane::Storage::StorageService::SaveBool("passcode_enabled", true);
  Open(&NavigationProvider::Journal);
  // The share card is checked as well, so that a missing privacy card cannot simply mean that no
  // cards were built.
  EXPECT_EQ(engine_.Find("WidgetPanelJournalPrivateView"), nullptr);
  EXPECT_NE(engine_.Find("WidgetPanelJournalShareView"), nullptr);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
