#include <gtest/gtest.h>

#include <cmath>

#include "app/domain/activities/SlotClicker.h"

namespace Application::Core::Domain::Activities {
namespace {

constexpr double kFrame = 1.0 / 30;

// Samples `positions` one frame apart after the quiet half second has passed, counting clicks.
template <typename SlotOf>
int ClicksOver(SlotClicker& clicker, SlotOf slotOf, double from, double to, int frames) {
  int clicks = 0;
  for (int i = 0; i <= frames; ++i) {
    const double position = from + (to - from) * i / frames;
    clicks += clicker.Sample(slotOf(position), kFrame) ? 1 : 0;
  }
  return clicks;
}

void WaitOutQuiet(SlotClicker& clicker, int slot) {
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(clicker.Sample(slot, kFrame));
}

TEST(SlotClicker, ASlowScrollAcrossTheWholeGearTravelClicksOncePerSlotEntered) {
  SlotClicker clicker;
  WaitOutQuiet(clicker, SlotClicker::GearSlot(1.0));
  // From the top (slot 33) to the bottom (slot 0): 33 slots entered.
  EXPECT_EQ(ClicksOver(clicker, SlotClicker::GearSlot, 1.0, 0.0, 600), 33);
}

TEST(SlotClicker, ScrollingBackAndForthAcrossOneBoundaryClicksAtEveryCrossing) {
  SlotClicker clicker;
  WaitOutQuiet(clicker, SlotClicker::GearSlot(0.5));
  const double boundary = 17 * SlotClicker::kGearSlotSize;
  int clicks = 0;
  for (int i = 0; i < 6; ++i) {
    clicks += clicker.Sample(SlotClicker::GearSlot(boundary - 0.005), kFrame) ? 1 : 0;
    clicks += clicker.Sample(SlotClicker::GearSlot(boundary + 0.005), kFrame) ? 1 : 0;
  }
  // 0.5 lies in the slot just below the boundary, so the first sample stays put and each of
  // the eleven after it crosses.
  EXPECT_EQ(clicks, 11);
}

TEST(SlotClicker, OverscrollBeyondTheEndsKeepsCountingSlots) {
  EXPECT_EQ(SlotClicker::GearSlot(1.0), 33);
  EXPECT_EQ(SlotClicker::GearSlot(1.04), 34);
  EXPECT_EQ(SlotClicker::GearSlot(0.0), 0);
  EXPECT_EQ(SlotClicker::GearSlot(-0.01), -1);
}

TEST(SlotClicker, AFullTurnOfTheWheelClicksTenTimesEitherWay) {
  for (double direction : {1.0, -1.0}) {
    SCOPED_TRACE(direction);
    SlotClicker clicker;
    WaitOutQuiet(clicker, SlotClicker::WheelSlot(0));
    EXPECT_EQ(ClicksOver(clicker, SlotClicker::WheelSlot, 0.0, direction * 360.0, 360), 10);
  }
}

TEST(SlotClicker, NothingClicksInTheFirstHalfSecondAfterTheToyIsShown) {
  SlotClicker clicker;
  // Layout settling moves the position through many slots while the screen opens.
  EXPECT_EQ(ClicksOver(clicker, SlotClicker::WheelSlot, 0.0, 300.0, 13), 0);
  // The first crossing after the half second counts.
  EXPECT_TRUE(clicker.Sample(SlotClicker::WheelSlot(340), 0.1));
  // Shown again: quiet again.
  clicker.Restart();
  EXPECT_FALSE(clicker.Sample(SlotClicker::WheelSlot(10), kFrame));
  EXPECT_FALSE(clicker.Sample(SlotClicker::WheelSlot(50), kFrame));
}

TEST(SlotClicker, WheelAnglesOfAnyTurnFallIntoTenSlots) {
  struct Case {
    double degrees;
    int slot;
  };
  const Case cases[] = {{0, 0},   {35.9, 0}, {36, 1},  {359.9, 9}, {360, 0},
                        {725, 0}, {-1, 9},   {-36, 9}, {-36.1, 8}};
  for (const Case& c : cases) EXPECT_EQ(SlotClicker::WheelSlot(c.degrees), c.slot) << c.degrees;
}

}  // namespace
}  // namespace Application::Core::Domain::Activities
