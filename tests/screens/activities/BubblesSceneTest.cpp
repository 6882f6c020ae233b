/*
 * Pops bubbles on the sheet and checks their pictures, their vibration and the refill once the
 * last one is gone. Presses go either through the bubble's button or by screen position, which
 * still aims at a bubble whose button is hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/activities/bubbles/BubbleView.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class BubblesSceneTest : public AmbientScreenTest {
 protected:
  Bubbles::BubbleView& Bubble(int index) {
    return *engine_.Get("bubble_" + std::to_string(index)).GetComponent<Bubbles::BubbleView>();
  }
  int Count() {
    // Relies on bubbles being numbered from 0 without gaps, as counting stops at the first missing
    // name.
    int count = 0;
    while (engine_.Find("bubble_" + std::to_string(count))) ++count;
    return count;
  }
};

TEST_F(BubblesSceneTest, AtLeastTwentyWholeBubblesOpenTheSheet) {
  Open("Bubbles");
  ASSERT_GE(Count(), 20);
  for (int i = 0; i < Count(); ++i) {
    EXPECT_FALSE(Bubble(i).pressed);
    EXPECT_TRUE(engine_.Get("bubble_" + std::to_string(i) + "/normalImage").ActiveSelf());
  }
}

TEST_F(BubblesSceneTest, APopShowsThePoppedPictureAndAPoppedBubbleTakesNoMorePresses) {
  Open("Bubbles");
  const size_t before = Played();
  engine_.Tap("bubble_3/button");
  EXPECT_TRUE(Bubble(3).pressed);
  EXPECT_FALSE(Shown("bubble_3/normalImage"));
  EXPECT_TRUE(Shown("bubble_3/explodedImage"));
  EXPECT_FALSE(Shown("bubble_3/button"));
  // The angle is kept so that the second press can be shown to leave it exactly as it was.
  const float turned = engine_.Get("bubble_3").Rotation();
  EXPECT_GE(turned, 0);
  EXPECT_LT(turned, 360);
  // Pressing it again changes nothing.
  Down(CentreOf("bubble_3"));
  Up(CentreOf("bubble_3"));
  engine_.Frame();
  EXPECT_EQ(engine_.Get("bubble_3").Rotation(), turned);
  EXPECT_EQ(Played(), before) << "popping is silent";
  // One entry for two presses: the second gave no vibration either.
  EXPECT_EQ(vibrator_->Calls(), std::vector<Morvane::Vibrations::VibrationType>{
                                    Morvane::Vibrations::VibrationType::VIBRATION_IMPACT});
}

TEST_F(BubblesSceneTest, PoppingEveryBubbleEvenFasterThanFramesOpensAFreshSheet) {
  Open("Bubbles");
  const int count = Count();
  // Every press in one frame, some twice.
  for (int i = 0; i < count; ++i) {
    // The second press lands on a bubble that is already popped. It must not count towards
    // finishing the sheet, nor spoil the single refill.
    for (int twice = 0; twice < 2; ++twice) {
      Down(CentreOf("bubble_" + std::to_string(i)));
      Up(CentreOf("bubble_" + std::to_string(i)));
    }
  }
  engine_.Frame();
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "BubblesScene");
  // An equal count keeps the lookups below within the names that exist.
  ASSERT_EQ(Count(), count);
  for (int i = 0; i < count; ++i) EXPECT_FALSE(Bubble(i).pressed) << i;
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
