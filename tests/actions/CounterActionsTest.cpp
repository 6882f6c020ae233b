/*
 * Checks how the counter's start is set and reset in the stored daily tracks. Tests save tracks,
 * run SetCounter or ResetCounter on the same repository and read the outcome back through
 * GetDailyTrack and GetHarmTime, with the clock set to a known moment. ResetCounter asks its
 * question through a function that returns an observable: the ResetCounterTest cases pass one fed
 * by a subject, while the last test uses the action's default dialog in a headless engine.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetHarmTime.h"
#include "app/actions/ResetCounter.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/actions/SetCounter.h"
#include "app/domain/tags/Tags.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Subject.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Actions {
namespace {

using Domain::Tracks::DailyTrack;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Subject;

class CounterActionsTest : public TestSupport::TrackFixture {
 protected:
  void SetUp() override { SetNow(Local(2026, 3, 15, 10, 30)); }

  DailyTrack Day(const DateTime& date) const { return GetDailyTrack(repository).Execute(date); }
  void Save(const DailyTrack& track) { SaveDailyTrack(repository).Execute(track); }

  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository =
      std::make_shared<Domain::Tracks::DailyTracksRepository>();
  const Domain::Tags::Tags& tags = Domain::Tags::Tags::Get();
};

TEST_F(CounterActionsTest, SettingTheStartClearsLaterHarmedDaysAndMarksTheChosenMoment) {
  Save(DailyTrack(Local(2026, 3, 5, 9), {tags.No}));  // ten days ago: stays
  Save(DailyTrack(Local(2026, 3, 13, 20), {tags.No, tags.Calm}, "rough"));
  Save(DailyTrack(Local(2026, 3, 15, 8), {tags.No}));

  const DateTime chosen = Local(2026, 3, 12, 22, 45, 10);
  // The days after the chosen one up to today, here 13 to 15 March, lose harm_no, and the chosen
  // day gets it at 22:45:10. The 5th lies before it and is left alone.
  SetCounter(repository).Execute(chosen);

  EXPECT_EQ(GetHarmTime(repository).Execute(), chosen);
  const DailyTrack marked = Day(chosen);
  EXPECT_EQ(marked.GetDate(), chosen);
  EXPECT_TRUE(marked.HasTag("harm_no"));
  for (int day = 13; day <= 15; ++day) {
    const DailyTrack later = Day(Local(2026, 3, day, 12));
    EXPECT_FALSE(later.HasTag("harm_no")) << day;
    // The 14th had no track at all, so finding its time in the stored text shows that clearing
    // writes a track for an empty day as well.
    EXPECT_NE(Stored().find(Seconds(later.GetDate())), std::string::npos)
        << "day " << day << " is stored";
  }
  EXPECT_EQ(Day(Local(2026, 3, 13)).GetNotes(), "rough") << "the rest of a later day stays";
  EXPECT_TRUE(Day(Local(2026, 3, 14)).GetDate() == Local(2026, 3, 14, 10, 30))
      << "an empty day at now's time";
  EXPECT_TRUE(Day(Local(2026, 3, 5)).HasTag("harm_no"));
}

TEST_F(CounterActionsTest, SettingTheStartToTodayOnlyMarksToday) {
  Save(DailyTrack(Local(2026, 3, 15, 8), {tags.Yes, tags.Easy}));
  // No day lies after the chosen one, so nothing is cleared; the track saved at 8:00 just moves to
  // 6:00 and changes its harm answer.
  SetCounter(repository).Execute(Local(2026, 3, 15, 6));
  const DailyTrack today = Day(Local(2026, 3, 15));
  EXPECT_EQ(today.GetDate(), Local(2026, 3, 15, 6));
  EXPECT_TRUE(today.HasTag("harm_no"));
  EXPECT_FALSE(today.HasTag("harm_yes")) << "one harm answer a day";
  EXPECT_TRUE(today.HasTag("difficulty_easy"));
}

// The question is answered by a subject, so the test decides which label was pressed and when.
class ResetCounterTest : public CounterActionsTest {
 protected:
  ResetCounter Action() {
    // The function reads `answer` when it is called, so a test may put a new subject there between
    // runs. It captures the fixture and must not outlive it.
    return ResetCounter(repository, [this](std::string title, std::string message,
                                           std::string positive, std::string negative) {
      asked.push_back(title + "|" + message + "|" + positive + "|" + negative);
      return answer.AsObservable();
    });
  }
  // Subscribes before it pushes the label, since a plain subject does not replay earlier values to
  // late subscribers. The results are returned straight after, so the action has to answer within
  // the same call.
  std::vector<bool> Run(ResetCounter action, const std::string& pressed) {
    std::vector<bool> results;
    action.Execute().Subscribe([&results](bool value) { results.push_back(value); },
                               [this] { completed = true; });
    answer.OnNext(pressed);
    answer.OnCompleted();
    return results;
  }

  static std::string Text(const char* key) { return LocalizationService::GetText(key); }
  static std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  Subject<std::string> answer;
  std::vector<std::string> asked;
  bool completed = false;
};

TEST_F(ResetCounterTest, ConfirmingReplacesTodaysAnswerAndStartsTheCounterAtTheMomentOfTheAnswer) {
  Save(DailyTrack(Local(2026, 3, 15, 7), {tags.Yes, tags.Calm}));
  ResetCounter action = Action();
  // Execute() alone only builds the stream. This one is never subscribed to, so `asked` ends up
  // with a single question, the one from Run().
  const Observable<bool> stream = action.Execute();
  EXPECT_TRUE(asked.empty()) << "nothing happens before subscribing";

  clock_->AdvanceSeconds(90);  // the answer comes later than the question
  EXPECT_EQ(Run(action, Text("yes")), std::vector<bool>{true});
  EXPECT_TRUE(completed);
  EXPECT_EQ(asked,
            std::vector<std::string>{Text("reset_counter") + "|" + Text("reset_counter_message") +
                                     "|" + Text("yes") + "|" + Text("cancel")});
  const DailyTrack today = Day(DateTime::Now());
  // 10:30:00 plus the 90 seconds gives 10:31:30; the track saved for 7:00 takes that time, keeps
  // its calm tag and swaps harm_yes for harm_no.
  EXPECT_EQ(today.GetDate(), Local(2026, 3, 15, 10, 31, 30));
  EXPECT_TRUE(today.HasTag("harm_no"));
  EXPECT_FALSE(today.HasTag("harm_yes"));
  EXPECT_TRUE(today.HasTag("feeling_calm"));
  EXPECT_EQ(GetHarmTime(repository).Execute(), Local(2026, 3, 15, 10, 31, 30));
}

TEST_F(ResetCounterTest, AnyOtherLabelDeclinesAndWritesNothing) {
  // The label compares exactly: another case of the same word does not confirm.
  for (const std::string& pressed : {Text("cancel"), Lowered(Text("yes")), std::string()}) {
    // The lowered case works only while the text for "yes" contains a capital; otherwise it would
    // be the confirming label itself.
    Save(DailyTrack(Local(2026, 3, 15, 7), {tags.Yes}));
    const std::string before = Stored();
    // The previous round completed the subject, and a completed subject passes nothing on.
    answer = Subject<std::string>();
    completed = false;
    EXPECT_EQ(Run(Action(), pressed), std::vector<bool>{false}) << pressed;
    EXPECT_TRUE(completed);
    EXPECT_EQ(Stored(), before) << pressed;
  }
}

TEST_F(CounterActionsTest, TheResetDialogIsTheAppsOwnTwoButtonAlert) {
  Morvane::Reactivex::MainThread::Reset();
  Engine::SceneRegistry::Register("ResetCounterTestScene", [](Engine::Node&) {});
  Engine::HeadlessEngine engine;
  engine.LoadScene("ResetCounterTestScene");

  std::optional<bool> result;
  ResetCounter(repository).Execute().Subscribe([&result](bool value) { result = value; });
  // One frame after subscribing lets the dialog come up before its texts are read; another after
  // the tap lets the answer arrive.
  engine.Frame();
  EXPECT_EQ(engine.TextOf("Dialog/title"), LocalizationService::GetText("reset_counter"));
  EXPECT_EQ(engine.TextOf("Dialog/positiveButton"), LocalizationService::GetText("yes"));
  engine.Tap("Dialog/positiveButton");
  engine.Frame();
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_TRUE(Day(DateTime::Now()).HasTag("harm_no"));
  Morvane::Reactivex::MainThread::Reset();
}

}  // namespace
}  // namespace Application::Core::Actions
