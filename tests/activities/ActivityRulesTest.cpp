/*
 * Checks three small rules with plain values and no fixture: how new text joins earlier notes, how
 * often a repeated signal may pass, and how pointer positions become turns of a wheel. Times and
 * angles come in as arguments, so no clock or screen is involved.
 */
#include <gtest/gtest.h>

#include "app/domain/activities/BeatThrottle.h"
#include "app/domain/activities/WheelAngle.h"
#include "app/domain/activities/WrittenNotes.h"

namespace Application::Core::Domain::Activities {
namespace {

TEST(WrittenNotes, AppendsAfterOneEmptyLineUnlessThereWereNoNotes) {
  struct Case {
    const char* notes;
    const char* text;
    const char* result;
  };
  // The separator depends on the notes alone: empty text still adds it after "Morning", and line
  // breaks already in either part stay.
  const Case cases[] = {
      {"", "First thoughts", "First thoughts"},
      {"Morning", "Evening", "Morning\n\nEvening"},
      {"Morning", "", "Morning\n\n"},
      {"", "", ""},
      {"Line one\nline two", "Later\n", "Line one\nline two\n\nLater\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenNotes::Append(c.notes, c.text), c.result) << c.notes;
}

TEST(BeatThrottle, LetsTheFirstSignalOfEachWindowThrough) {
  BeatThrottle throttle(0.4);
  EXPECT_TRUE(throttle.Pass(10.0));
  EXPECT_FALSE(throttle.Pass(10.1));
  EXPECT_FALSE(throttle.Pass(10.39));
  EXPECT_TRUE(throttle.Pass(10.4));
  // The window starts at the signal that passed, not at the ones held back.
  EXPECT_FALSE(throttle.Pass(10.7));
  EXPECT_TRUE(throttle.Pass(10.81));
}

TEST(WheelAngle, PointerAnglesAndStepsTakeTheShortWayRound) {
  EXPECT_DOUBLE_EQ(WheelAngle::PointerDegrees(1, 0), 0);
  EXPECT_NEAR(WheelAngle::PointerDegrees(0, 1), 90, 1e-4);
  EXPECT_NEAR(WheelAngle::PointerDegrees(-1, 0), 180, 1e-4);
  // The plain difference is -340 degrees; a whole turn is added to reach 20, so crossing the 180
  // mark does not spin the wheel backwards.
  EXPECT_NEAR(WheelAngle::Step(170, -170), 20, 1e-9);
  EXPECT_NEAR(WheelAngle::Step(-170, 170), -20, 1e-9);
  EXPECT_NEAR(WheelAngle::Step(10, 40), 30, 1e-9);
  EXPECT_DOUBLE_EQ(WheelAngle::Normalize(-90), 270);
  EXPECT_DOUBLE_EQ(WheelAngle::Normalize(720), 0);
}

}  // namespace
}  // namespace Application::Core::Domain::Activities
