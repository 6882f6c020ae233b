/*
 * Plays the kalimba with taps, slides and several fingers, and compares the sounds heard with the
 * notes of the keys touched. Raw Down, Move and Up calls place each finger by position, with a
 * frame after a move so that the screen can react to it. A key sounds when a finger enters it, and
 * staying on it adds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class KalimbaSceneTest : public AmbientScreenTest {};

// The index is the key number, so kScale[4] is the note of key_4.
const std::vector<std::string> kScale{"kalimba_c4", "kalimba_d4", "kalimba_e4",
                                      "kalimba_g4", "kalimba_a4", "kalimba_c5",
                                      "kalimba_d5", "kalimba_e5", "kalimba_g5"};

TEST_F(KalimbaSceneTest, EachOfNineKeysFromLeftToRightPlaysItsNoteOfOnePentatonicScale) {
  Open("Kalimba");
  for (size_t key = 0; key < kScale.size(); ++key) {
    const size_t before = Played();
    engine_.Tap("key_" + std::to_string(key));
    EXPECT_EQ(PlayedSince(before), std::vector<std::string>{kScale[key]}) << key;
    EXPECT_FLOAT_EQ(device_->History().back().volume, 1.0f);
  }
  EXPECT_LT(CentreOf("key_0").x, CentreOf("key_8").x);
}

TEST_F(KalimbaSceneTest, SlidingAFingerAcrossTheKeysPlaysEachKeyItEntersOnce) {
  Open("Kalimba");
  // One height is used for the whole slide, so only x decides which key is under the finger.
  const float y = CentreOf("key_8").y;
  const size_t before = Played();
  Down({CentreOf("key_0").x, y});
  engine_.Frame();
  // Small steps, several per key, and back over the last two.
  for (float x = CentreOf("key_0").x; x <= CentreOf("key_8").x; x += 30) {
    Move({x, y});
    engine_.Frame();
  }
  // One jump from key_8 to key_6. No move lands on key_7, so only key_6 sounds, the d5 added to
  // the expected list below.
  Move({CentreOf("key_6").x, y});
  engine_.Frame();
  Up({CentreOf("key_6").x, y});
  engine_.Frame();
  std::vector<std::string> expected = kScale;
  expected.push_back("kalimba_d5");
  EXPECT_EQ(PlayedSince(before), expected);
}

TEST_F(KalimbaSceneTest, TwoFingersSlidingAtOnceEachPlayTheKeysTheyEnter) {
  Open("Kalimba");
  const float y = CentreOf("key_8").y;
  const size_t before = Played();
  Down({CentreOf("key_0").x, y}, 1);
  Down({CentreOf("key_8").x, y}, 2);
  engine_.Frame();
  // Both hands move in the same frames, towards the middle.
  for (float step = 30; step <= 3 * 120 + 1; step += 30) {
    Move({CentreOf("key_0").x + step, y}, 1);
    Move({CentreOf("key_8").x - step, y}, 2);
    engine_.Frame();
  }
  Up({CentreOf("key_3").x, y}, 1);
  Up({CentreOf("key_5").x, y}, 2);
  engine_.Frame();
  std::vector<std::string> played = PlayedSince(before);
  // Notes of the two fingers may come in either order within a frame. Sorting drops the order but
  // still shows a missing or doubled note.
  std::sort(played.begin(), played.end());
  std::vector<std::string> expected{kScale[0], kScale[1], kScale[2], kScale[3],
                                    kScale[5], kScale[6], kScale[7], kScale[8]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(played, expected);
}

TEST_F(KalimbaSceneTest, AKeyStruckFastSoundsEveryTimeButBeatsAtMostOnceInFourTenths) {
  Open("Kalimba");
  auto& key = engine_.Get("key_4");
  const size_t before = Played();
  int beats = 0;
  bool wasScaled = false;
  for (int strike = 0; strike < 12; ++strike) {
    engine_.Tap("key_4");
    for (int frame = 0; frame < 2; ++frame) {
      const bool scaled = key.Scale().x > 1.001f;
      // Counts a beat only when the scale rises above normal, not for each frame it stays there.
      if (scaled && !wasScaled) ++beats;
      wasScaled = scaled;
      engine_.Frame();
    }
  }
  EXPECT_EQ(PlayedSince(before).size(), 12u);
  // Twelve strikes over about 1.2 seconds: a beat at most every 0.4 seconds.
  EXPECT_GE(beats, 2);
  // 1.2 s holds three gaps of 0.4 s, which allows beats at 0, 0.4, 0.8 and 1.2: four at most.
  EXPECT_LE(beats, 4);
}

TEST_F(KalimbaSceneTest, ManyFingersAtOnceStillLeaveNothingSoundingAfterLeaving) {
  Open("Kalimba");
  for (int round = 0; round < 5; ++round) {
    for (int key = 0; key < 9; ++key) {
      // Fingers are pressed and slid to the mirrored key, 0 to 8 and so on, but never lifted, so
      // leaving happens with presses still open.
      Down(CentreOf("key_" + std::to_string(key)));
      Move(CentreOf("key_" + std::to_string(8 - key)));
    }
    engine_.Frame();
  }
  // Without something ringing here, the silence after leaving would prove nothing.
  EXPECT_FALSE(Sounding().empty());
  Leave();
  EXPECT_TRUE(Sounding().empty());
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
