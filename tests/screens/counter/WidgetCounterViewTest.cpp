/*
 * Tests the counter widget without its screen: how it ticks, how its buttons change the boxes and
 * how it turns them back into a moment. The widget asks the fixture for the harm time through a
 * callback, so a test changes harmTime_ and calls Start to count from somewhere else. Reports of
 * change are collected in changes_, where false stands for a clock update and true for an edit.
 * Reset or an edit stops the ticking, and Start resumes it from the harm time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/counter/WidgetCounterLayout.h"
#include "app/widgets/counter/WidgetCounterView.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ScreenTestClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Widgets::Counter {
namespace {

using Morvane::Utils::DateTime;
using Morvane::Utils::TimeSpan;
using TestSupport::ScreenTestClock;

// The editable counter alone in a scene, counting from a harm time 3 days, 23 hours, 59 minutes
// and 59 seconds before now.
class WidgetCounterViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Morvane::Localizations::LocalizationService::Load();
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 10, 12, 0, 0));
    // Half a second off the whole seconds, so a tick a frame early or late shows the same values.
    harmTime_ = DateTime::Now() - TimeSpan::FromDays(3) - TimeSpan(23, 59, 59) -
                TimeSpan::FromMilliseconds(500);
    Engine::SceneRegistry::Register("CounterWidgetScene", [this](Engine::Node& root) {
      // The builder runs when the scene loads; counter_ only points at a view that belongs to the
      // scene's nodes.
      counter_ = &WidgetCounterLayout::Build(root, 984, true);
      // Reads the member at each call and does not keep a copy, so a later change to harmTime_
      // takes effect.
      counter_->getHarmTime = [this] { return harmTime_; };
      counter_->OnChange().Subscribe([this](bool changed) { changes_.push_back(changed); });
    });
    engine_.LoadScene("CounterWidgetScene");
    engine_.Frame();
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> values;
    for (const char* item : {"daysItem", "hoursItem", "minutesItem", "secondsItem"}) {
      values.push_back(engine_.TextOf(std::string(item) + "/box/valueText"));
    }
    return values;
  }

  TestSupport::ScopedMemoryStorage storage_;
  ScreenTestClock clock_;
  // Members are constructed in the order of declaration, so clock_ has to stay above the engine
  // that is built with it.
  Engine::HeadlessEngine engine_{{450, 800}, clock_.Get()};
  DateTime harmTime_;
  WidgetCounterView* counter_ = nullptr;
  std::vector<bool> changes_;
};

TEST_F(WidgetCounterViewTest, ShowsTheElapsedTimeAndTicksEverySecond) {
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "23", "59", "59"}));
  engine_.Step(1.1);
  // 3 days 23:59:59.5 plus 1.1 seconds passes four days by 0.6, so a clock update carries through
  // all the boxes, unlike the buttons.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "0", "0", "0"}));
  engine_.Step(2.0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "0", "0", "2"}));
  // Without this check the loop below would pass on an empty list.
  EXPECT_FALSE(changes_.empty());
  for (bool changed : changes_) EXPECT_FALSE(changed) << "clock updates are not edits";
}

// Each box wraps within its unit and never carries into the next one.
TEST_F(WidgetCounterViewTest, StepButtonsWrapWithinTheirUnitOnly) {
  struct Case {
    const char* item;
    const char* button;
    std::vector<std::string> expected;  // days, hours, minutes, seconds
  };
  // The cases run in order on the same widget, each starting from the values the last one left.
  // The first three wrap upwards, 59 to 0 or 23 to 0, the next three wrap back, and the days then
  // go down and up by one.
  const std::vector<Case> cases = {
      {"secondsItem", "increaseValueButton", {"3", "23", "59", "0"}},
      {"minutesItem", "increaseValueButton", {"3", "23", "0", "0"}},
      {"hoursItem", "increaseValueButton", {"3", "0", "0", "0"}},
      {"hoursItem", "decreaseValueButton", {"3", "23", "0", "0"}},
      {"minutesItem", "decreaseValueButton", {"3", "23", "59", "0"}},
      {"secondsItem", "decreaseValueButton", {"3", "23", "59", "59"}},
      {"daysItem", "decreaseValueButton", {"2", "23", "59", "59"}},
      {"daysItem", "increaseValueButton", {"3", "23", "59", "59"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + "/" + c.button);
    engine_.Tap(std::string(c.item) + "/" + c.button);
    EXPECT_EQ(Shown(), c.expected);
  }
  ASSERT_FALSE(changes_.empty());
  EXPECT_TRUE(changes_.back());
}

// Days have no upper unit to wrap into, so a step below zero leaves them at zero.
TEST_F(WidgetCounterViewTest, DaysStopAtZeroGoingDown) {
  counter_->Reset();
  engine_.Tap("daysItem/decreaseValueButton");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(WidgetCounterViewTest, AnEditStopsTheClockAndGetTimeFollowsTheEditedValues) {
  engine_.Tap("daysItem/decreaseValueButton");
  const std::vector<std::string> edited = Shown();
  // Three seconds would normally move the seconds box; equal values show that the edit stopped the
  // ticking.
  engine_.Step(3.0);
  EXPECT_EQ(Shown(), edited);
  // Two days, 23:59:59 before the moment of asking, which has moved on with the frames.
  EXPECT_EQ(counter_->GetTime(), DateTime::Now() - TimeSpan::FromDays(2) - TimeSpan(23, 59, 59));
}

TEST_F(WidgetCounterViewTest, ResetPausesAtZeroAndStartReadsTheHarmTimeAgain) {
  counter_->Reset();
  engine_.Step(2.0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0", "0"}));
  // With zero elapsed time the result is the present moment, even two seconds after the reset.
  EXPECT_EQ(counter_->GetTime(), DateTime::Now());
  harmTime_ = DateTime::Now() - TimeSpan(1, 2, 3) - TimeSpan::FromMilliseconds(500);
  // Start drops the paused zeros and counts from the new harm time, 1:02:03.5 ago. After another
  // 1.1 seconds that is 1:02:04.6, shown as 4 seconds.
  counter_->Start();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "1", "2", "3"}));
  engine_.Step(1.1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "1", "2", "4"}));
}

TEST_F(WidgetCounterViewTest, AHarmTimeAheadOfTheClockShowsZero) {
  // The elapsed time would be minus one hour, which is shown as zeros and not as negative values.
  harmTime_ = DateTime::Now() + TimeSpan(1, 0, 0);
  counter_->Start();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(WidgetCounterViewTest, YearsOfDaysShrinkToFitTheirBoxInsteadOfBeingCut) {
  harmTime_ = DateTime::Now() - TimeSpan::FromDays(12345);
  counter_->Start();
  EXPECT_EQ(Shown()[0], "12345");
  auto* days = engine_.Get("daysItem/box/valueText").GetComponent<Engine::Label>();
  EXPECT_FALSE(days->IsEllipsized());
  // The hours label keeps the normal size, so a smaller font on the days label proves that five
  // digits were shrunk to fit.
  EXPECT_LT(days->FontSize(),
            engine_.Get("hoursItem/box/valueText").GetComponent<Engine::Label>()->FontSize());
}

}  // namespace
}  // namespace Application::Core::View::Widgets::Counter
