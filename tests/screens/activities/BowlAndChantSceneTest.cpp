/*
 * Taps the start button of each of these two activities, moves engine time on with Step and judges
 * the result by what the audio device reports. The tests take a play count first and compare it
 * later, so a doubled start or a late timer shows up as an extra entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/activities/padme/PadmeView.h"
#include "app/screens/activities/tibetan/TibetanView.h"
#include "platform/engine/Node.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class BowlAndChantSceneTest : public AmbientScreenTest {};

TEST_F(BowlAndChantSceneTest, StrikingTheBowlStartsItsLoopOnceAndShowsTheRings) {
  Open("Tibetan");
  EXPECT_EQ(engine_.TextOf("instructions"), "Touch the bowl to hear it sing");
  EXPECT_FALSE(Shown("symbol"));
  EXPECT_TRUE(Sounding().empty());

  engine_.Tap("playButton");
  EXPECT_TRUE(Shown("symbol"));
  EXPECT_EQ(engine_.TextOf("instructions"), "");
  // Has to be an ASSERT, since the next two lines index the first entry.
  ASSERT_EQ(Sounding().size(), 1u);
  EXPECT_TRUE(Sounding()[0].loop);
  EXPECT_FLOAT_EQ(Sounding()[0].volume, 1.0f);

  // A second strike, by any way in, starts nothing more.
  const size_t before = Played();
  engine_.Get("TibetanView").GetComponent<Tibetan::TibetanView>()->Play();
  Down(CentreOf("bowl"));
  Up(CentreOf("bowl"));
  engine_.Step(30);
  EXPECT_EQ(Played(), before);
  EXPECT_EQ(Sounding().size(), 1u);
}

TEST_F(BowlAndChantSceneTest, TheChantOpensWithItsIntroAndLoopsTheChantFromTheMomentTheIntroEnds) {
  Open("Padme");
  EXPECT_EQ(engine_.TextOf("instructions"), "Touch the symbol to begin");
  const size_t before = Played();
  engine_.Tap("playButton");
  EXPECT_EQ(engine_.TextOf("instructions"), "");
  ASSERT_EQ(PlayedSince(before), std::vector<std::string>{"chant_intro"});
  EXPECT_FALSE(device_->History().back().loop);
  // The intro's length comes from the device, so the steps below follow the recording instead of a
  // fixed number.
  const double intro = Sounding().at(0).length;
  ASSERT_GT(intro, 1.0);

  // The two steps straddle the join: 0.1 s before the intro ends only one sound has been played,
  // 0.1 s after it the loop has been added.
  engine_.Step(intro - 0.1);
  EXPECT_EQ(PlayedSince(before).size(), 1u);
  engine_.Step(0.2);
  EXPECT_EQ(PlayedSince(before), (std::vector<std::string>{"chant_intro", "chant_loop"}));
  EXPECT_TRUE(device_->History().back().loop);

  engine_.Get("PadmeView").GetComponent<Padme::PadmeView>()->Play();
  engine_.Step(60);
  EXPECT_EQ(PlayedSince(before).size(), 2u);
  ASSERT_EQ(Sounding().size(), 1u);
}

TEST_F(BowlAndChantSceneTest, LeavingDuringTheIntroNeverStartsTheLoop) {
  Open("Padme");
  engine_.Tap("playButton");
  engine_.Step(1);
  Leave();
  const size_t before = Played();
  // Time for a pending start of the loop to fire if leaving had not cancelled it.
  engine_.Step(20);
  EXPECT_EQ(Played(), before);
  EXPECT_TRUE(Sounding().empty());
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
