/*
 * Plays with each of the four fidget toys and matches the sounds and vibrations to the gesture
 * made. The toys sit in a ring, button, switch, gear, wheel, and a test reaches its toy by tapping
 * next or previous from the button that opens first. Sounds are counted from a mark taken with
 * Played() just before the gesture, so anything earlier is left out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/screens/activities/fidget/Spinner.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/ScrollView.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class FidgetSceneTest : public AmbientScreenTest {
 protected:
  // Gives the first visible toy in ring order, or an empty string when none is shown.
  std::string ShownToy() {
    for (const char* toy : {"FidgetButton", "FidgetSwitch", "FidgetGear", "FidgetWheel"}) {
      if (Shown(std::string("games/") + toy)) return toy;
    }
    return "";
  }
  // Counts only plays of the named sound after the mark; other sounds are ignored.
  int Clicks(size_t since, const std::string& sound) {
    int count = 0;
    for (const std::string& played : PlayedSince(since)) count += played == sound ? 1 : 0;
    return count;
  }
};

TEST_F(FidgetSceneTest, ShowsTheFirstToyAndWalksRoundTheToysBothWays) {
  Open("Fidget");
  EXPECT_EQ(ShownToy(), "FidgetButton");
  engine_.Tap("previousGame");
  EXPECT_EQ(ShownToy(), "FidgetWheel");
  engine_.Tap("previousGame");
  EXPECT_EQ(ShownToy(), "FidgetGear");
  // Starts from the gear, so the second step goes over the end of the ring from wheel to button.
  for (const char* expected : {"FidgetWheel", "FidgetButton", "FidgetSwitch"}) {
    engine_.Tap("nextGame");
    EXPECT_EQ(ShownToy(), expected);
  }
}

TEST_F(FidgetSceneTest, TheButtonClicksAtFullVolumeOnEveryPress) {
  Open("Fidget");
  const size_t before = Played();
  engine_.Tap("FidgetButton/button");
  engine_.Tap("FidgetButton/button");
  EXPECT_EQ(Clicks(before, "fidget_click"), 2);
  EXPECT_FLOAT_EQ(device_->History().back().volume, 1.0f);
  EXPECT_EQ(vibrator_->Calls().size(), 2u);
}

TEST_F(FidgetSceneTest, TheSwitchShowsOneSideAtATimeAndClicksAtHalfVolume) {
  Open("Fidget");
  engine_.Tap("nextGame");
  const size_t before = Played();
  EXPECT_TRUE(Shown("FidgetSwitch/onButton"));
  engine_.Tap("FidgetSwitch/onButton");
  EXPECT_FALSE(Shown("FidgetSwitch/onButton"));
  EXPECT_TRUE(Shown("FidgetSwitch/offButton"));
  engine_.Tap("FidgetSwitch/offButton");
  EXPECT_TRUE(Shown("FidgetSwitch/onButton"));
  EXPECT_FALSE(Shown("FidgetSwitch/offButton"));
  EXPECT_EQ(Clicks(before, "switch_click"), 2);
  EXPECT_FLOAT_EQ(device_->History().back().volume, 0.5f);
}

TEST_F(FidgetSceneTest, DraggingTheGearTicksForEachSlotItsPositionEnters) {
  Open("Fidget");
  engine_.Tap("previousGame");
  engine_.Tap("previousGame");
  ASSERT_EQ(ShownToy(), "FidgetGear");
  engine_.Step(0.6);
  auto* scroll = engine_.Get("FidgetGear/scroll").GetComponent<Engine::ScrollView>();
  const size_t before = Played();
  const float start = scroll->VerticalNormalizedPosition();
  engine_.Drag("FidgetGear/scroll", 0, -400, 1.0);
  engine_.Step(0.2);
  // Stops any leftover scrolling, so the position read below is the one the ticks were counted up
  // to.
  scroll->StopMovement();
  // Slots are 0.03 of the scroll range wide. Going from 1.0 to 0.8, for example, moves from slot
  // 33 to slot 26 and gives 7 ticks. The absolute value makes the direction irrelevant, and the
  // difference equals the slots entered because the drag runs one way.
  const int slotsCrossed =
      std::abs(static_cast<int>(std::floor(scroll->VerticalNormalizedPosition() / 0.03)) -
               static_cast<int>(std::floor(start / 0.03)));
  EXPECT_GT(slotsCrossed, 3);
  EXPECT_EQ(Clicks(before, "gear_tick"), slotsCrossed);
}

TEST_F(FidgetSceneTest, AFingerGoingOnceRoundTheWheelTurnsItAFullCircleWithTenTicks) {
  Open("Fidget");
  engine_.Tap("previousGame");
  ASSERT_EQ(ShownToy(), "FidgetWheel");
  // Waits out the quiet time after a toy is shown; the last test expects silence from the wheel
  // for about 0.45 s.
  engine_.Step(0.6);
  const Engine::Vec2 centre = CentreOf("FidgetWheel/spinner");
  const float radius = 250;
  // Gives the point at an angle on a circle round the spinner's centre.
  auto at = [&](double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return Engine::Vec2{centre.x + radius * static_cast<float>(std::cos(radians)),
                        centre.y + radius * static_cast<float>(std::sin(radians))};
  };
  const size_t before = Played();
  Down(at(0));
  engine_.Frame();
  // Ninety moves of 4 degrees, each with its own frame, so the wheel follows in small turns. Ten
  // ticks a circle make one per 36 degrees, or nine moves.
  for (int degrees = 4; degrees <= 360; degrees += 4) {
    Move(at(degrees));
    engine_.Frame();
  }
  Up(at(360));
  engine_.Frame();
  auto& wheel = engine_.Get("FidgetWheel/spinner");
  // A full circle reads as 0 again, so the angle alone can't tell it from no turn at all; the tick
  // count does.
  EXPECT_NEAR(wheel.Rotation(), 0, 0.01);
  EXPECT_EQ(Clicks(before, "gear_tick"), 10);
  // No inertia: it stays where the finger left it.
  engine_.Step(1);
  EXPECT_NEAR(wheel.Rotation(), 0, 0.01);
}

TEST_F(FidgetSceneTest, OpeningAToyMakesNoSoundEvenWhileItsLayoutSettles) {
  Open("Fidget", 0.1);
  engine_.Tap("previousGame");
  // The wheel turned while hidden (as by a finger last time) has to stay quiet on showing.
  engine_.Get("FidgetWheel/spinner").SetRotation(200);
  const size_t before = Played();
  engine_.Step(0.4);
  // A jump of 190 degrees would span several 36-degree ticks if the wheel were already listening.
  engine_.Get("FidgetWheel/spinner").SetRotation(10);
  engine_.Step(0.05);
  EXPECT_EQ(Played(), before);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
