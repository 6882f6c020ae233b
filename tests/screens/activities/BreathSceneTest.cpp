/*
 * Follows the one-minute breathing exercise by reading its texts and the circle's scale at chosen
 * moments. Start() presses the button and sets the fixture's clock to zero, and At() then moves
 * the engine to an absolute time on that clock. Times within one run must therefore rise, and a
 * new run needs Start() again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/activities/breath/BreathView.h"
#include "tests/screens/activities/ActivityScreenTest.h"

namespace Application::Core::View::Screens::Activities::Breath {
namespace {

class BreathSceneTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    OpenActivity("Breath");
  }
  std::string Instruction() { return engine_.TextOf("instructionsText"); }
  std::string Remaining() { return engine_.TextOf("timeRemainingText"); }
  float Scale() { return engine_.Get("circleTransform").Scale().x; }
  // Runs to `seconds` after the start press (which came at time 0).
  void At(double seconds) {
    // Steps only the difference from the last moment: At(1.1) after At(0.1) advances 1.0 s.
    engine_.Step(seconds - elapsed_);
    elapsed_ = seconds;
  }
  void Start() {
    engine_.Tap("startButton");
    elapsed_ = 0;
  }
  double elapsed_ = 0;
};

TEST_F(BreathSceneTest, RestsUntilStartedThenLeadsThreeCyclesOfBreathingWithACountdown) {
  EXPECT_EQ(Instruction(), "Tap to begin");
  EXPECT_EQ(Remaining(), "60 s");
  EXPECT_FLOAT_EQ(Scale(), 0.6f);
  Start();

  struct Moment {
    double at;
    const char* instruction;
    const char* remaining;
  };
  // A cycle lasts 20 s, with 5 s each for in, hold, out and rest, so 25.1 is 5.1 s into the second
  // cycle and reads "Hold". The countdown rounds up: at 1.1 s there are 58.9 s left, shown as 59,
  // and at 59.9 s it still shows 1.
  const std::vector<Moment> timeline = {
      {0.1, "Breathe in", "60 s"},   {1.1, "Breathe in", "59 s"},  {5.1, "Hold", "55 s"},
      {10.1, "Breathe out", "50 s"}, {15.1, "Rest", "45 s"},       {20.1, "Breathe in", "40 s"},
      {25.1, "Hold", "35 s"},        {40.1, "Breathe in", "20 s"}, {55.1, "Rest", "5 s"},
      {59.1, "Rest", "1 s"},         {59.9, "Rest", "1 s"},        {60.1, "Tap to begin", "60 s"}};
  for (const Moment& moment : timeline) {
    At(moment.at);
    EXPECT_EQ(Instruction(), moment.instruction) << moment.at;
    EXPECT_EQ(Remaining(), moment.remaining) << moment.at << " (never 0)";
  }
  EXPECT_FALSE(View<BreathView>("BreathView").IsRunning());
  EXPECT_EQ(Played(""), 0) << "breathing makes no sound";
  EXPECT_TRUE(vibrator_->Calls().empty());
}

TEST_F(BreathSceneTest, TheCircleGrowsHoldsShrinksAndWaits) {
  Start();
  // The scale runs between 0.6 and 1.0 and passes 0.8 halfway through each moving phase. The pairs
  // at 5.0 and 7.5, and at 15.0 and 17.5, show that it stands still between them.
  const std::vector<std::pair<double, float>> scales = {{2.5, 0.8f},  {5.0, 1.0f},  {7.5, 1.0f},
                                                        {12.5, 0.8f}, {15.0, 0.6f}, {17.5, 0.6f},
                                                        {22.5, 0.8f}};
  for (const auto& [at, scale] : scales) {
    At(at);
    EXPECT_NEAR(Scale(), scale, 0.02f) << at;
  }
}

TEST_F(BreathSceneTest, ASecondPressWhileRunningChangesNothingAndAFinishedMinuteCanStartAgain) {
  Start();
  At(12.1);
  engine_.Tap("startButton");
  At(13.1);
  // 60 - 13.1 leaves 46.9, rounded up to 47; a restart at 12.1 would show about 59.
  EXPECT_EQ(Remaining(), "47 s") << "the countdown was not restarted";
  EXPECT_EQ(Instruction(), "Breathe out");
  At(60.5);
  EXPECT_EQ(Instruction(), "Tap to begin");

  Start();
  At(1.1);
  EXPECT_EQ(Remaining(), "59 s");
  // 45.1 is 5.1 s into the third cycle, which began at 40.
  At(45.1);
  EXPECT_EQ(Instruction(), "Hold") << "a whole new minute of three cycles";
  At(60.1);
  EXPECT_EQ(Instruction(), "Tap to begin");
}

TEST_F(BreathSceneTest, LeavingInTheMiddleEndsTheExerciseAndTheNextVisitStartsAtRest) {
  Start();
  At(7.3);
  engine_.Tap("backButton");
  // Longer than a whole exercise, so a run that survived leaving would have had time to reach its
  // end.
  engine_.Step(70);
  EXPECT_EQ(Scene(), "ActivitiesScene");
  Infra::Providers::NavigationProvider::Activity("Breath");
  engine_.Frame();
  EXPECT_EQ(Instruction(), "Tap to begin");
  EXPECT_EQ(Remaining(), "60 s");
  EXPECT_FLOAT_EQ(Scale(), 0.6f);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities::Breath
