/*
 * Plays the two games of memory and sequence repeating through taps and timed steps. Both games
 * ignore input for a while, the cards while a result is shown and the colours while the guide
 * runs, so the length of each Step decides whether the next tap counts. The tests read the hidden
 * answer from the view, the card pictures or the colour sequence, and use it to play right or
 * wrong on purpose. Leaving in mid-game must end both the sounds and the pending timers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/activities/memory/MemoryView.h"
#include "app/screens/activities/mimic/MimicView.h"
#include "platform/engine/InputEvents.h"
#include "tests/screens/activities/ActivityScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

using Memory::MemoryCardView;
using Memory::MemoryView;
using Mimic::MimicView;

// Ten presses delivered within one frame, straight to the button, as a quick hand would.
void TenTapsInOneFrame(Engine::Node& node) {
  // Calls the click handler directly with no frame between calls, so the game has to refuse the
  // extra presses itself.
  auto* button = node.GetComponent<Engine::Button>();
  for (int i = 0; i < 10; ++i) button->OnPointerClick(Engine::PointerEvent{});
}

class MemorySceneTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    OpenActivity("Memory");
    engine_.Step(0.6);
  }
  MemoryView& Memory() { return View<MemoryView>("MemoryView"); }
  // The names of the two cards of each picture.
  std::vector<std::pair<std::string, std::string>> Pairs() {
    // Cards are grouped by picture, and at() below throws if a picture has fewer than two cards.
    // The result reflects the deal at the moment of the call and has to be fetched again after a
    // new one.
    std::map<std::string, std::vector<std::string>> byPicture;
    for (MemoryCardView* card : Memory().cards)
      byPicture[card->GetImage()].push_back(card->GetNode().Name());
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto& [picture, names] : byPicture) pairs.emplace_back(names.at(0), names.at(1));
    return pairs;
  }
  bool FaceUp(const std::string& name) {
    return engine_.Get(name).GetComponent<MemoryCardView>()->IsDiscover();
  }
};

TEST_F(MemorySceneTest, TwelveCardsOfSixPairsArePlacedInARandomOrder) {
  ASSERT_EQ(Memory().cards.size(), 12u);
  EXPECT_EQ(Pairs().size(), 6u);
  std::vector<std::string> order;
  // Compares the order of the board's children, since that is what the shuffle changes.
  for (const auto& child : engine_.Get("board").Children()) order.push_back(child->Name());
  std::vector<std::string> layout;
  for (int i = 0; i < 12; ++i) layout.push_back("card_" + std::to_string(i));
  EXPECT_NE(order, layout) << "the names stay with the cards while their places change";
  for (MemoryCardView* card : Memory().cards) EXPECT_FALSE(card->IsDiscover());
}

TEST_F(MemorySceneTest, PressingAFaceUpCardDoesNothing) {
  auto [first, second] = Pairs()[0];
  engine_.Tap(first);
  EXPECT_TRUE(FaceUp(first));
  EXPECT_EQ(Played("card_tap"), 1);
  TenTapsInOneFrame(engine_.Get(first));
  engine_.Step(0.1);
  EXPECT_EQ(Played("card_tap"), 1) << "no sound, no turn";
  EXPECT_TRUE(FaceUp(first));
}

TEST_F(MemorySceneTest, AMismatchBlocksPressesForASecondThenCoversBothCards) {
  auto pairs = Pairs();
  // One card from each of three pairs: a and b are sure to differ, and c belongs to neither.
  std::string a = pairs[0].first, b = pairs[1].first, c = pairs[2].first;
  engine_.Tap(a);
  engine_.Tap(b);
  EXPECT_FALSE(Memory().IsListening());
  engine_.Tap(c);
  EXPECT_FALSE(FaceUp(c)) << "lost while the two are shown";
  // At 0.6 s both cards are covered already; presses are checked only after 1.1 s, once the block
  // is over.
  engine_.Step(0.6);
  EXPECT_FALSE(FaceUp(a));
  EXPECT_FALSE(FaceUp(b));
  engine_.Step(0.5);
  EXPECT_TRUE(Memory().IsListening());
  engine_.Tap(c);
  EXPECT_TRUE(FaceUp(c));
}

TEST_F(MemorySceneTest, TheLastPairPlaysTheWinCoversAfterASecondAndDealsAgainAfterTwo) {
  auto pairs = Pairs();
  // Every pair matches, so no mismatch delay comes between them and 0.1 s is enough before the
  // next.
  for (const auto& [first, second] : pairs) {
    engine_.Tap(first);
    engine_.Tap(second);
    engine_.Step(0.1);
  }
  EXPECT_EQ(Played("pair_found"), 5) << "no pair feedback for the last pair";
  EXPECT_EQ(Played("board_won"), 1);
  EXPECT_GT(engine_.Get("awesomeFeedback").Alpha(), 0);
  EXPECT_FALSE(Memory().IsListening());
  // Now 1.1 s after the last match, past the covering; the next step brings it to 2.1 s, past the
  // new deal.
  engine_.Step(1.0);
  for (MemoryCardView* card : Memory().cards) EXPECT_FALSE(card->IsDiscover());
  engine_.Step(1.0);
  EXPECT_TRUE(Memory().IsListening());
  // Pairs() is asked again because the pictures have been dealt anew and the earlier list no
  // longer holds.
  engine_.Tap(Pairs()[0].first);
  EXPECT_TRUE(FaceUp(Pairs()[0].first));
}

TEST_F(MemorySceneTest, LeavingRightAfterAPairSilencesItsSoundAndEndsItsTimers) {
  auto pairs = Pairs();
  engine_.Tap(pairs[0].first);
  engine_.Tap(pairs[1].first);  // a mismatch: its covering timers are pending
  engine_.Tap("backButton");
  engine_.Frame();
  EXPECT_EQ(Scene(), "ActivitiesScene");
  EXPECT_TRUE(device_->Sounding().empty());
  size_t heard = device_->History().size();
  engine_.Step(5);
  EXPECT_EQ(device_->History().size(), heard);
}

class MimicSceneTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    OpenActivity("Mimic");
  }
  MimicView& Mimic() { return View<MimicView>("MimicView"); }
  int Highlights() {
    // Adds up all the buttons, so the total counts lights whichever colours the random sequence
    // picked.
    int total = 0;
    for (auto* color : Mimic().colorButtons) total += color->Highlights();
    return total;
  }
  void Repeat(const std::vector<int>& sequence) {
    for (int color : sequence) engine_.Tap("color_" + std::to_string(color));
  }
};

TEST_F(MimicSceneTest, TheFirstStageShowsFourColoursAtLevelOneAndARightAnswerGoesToFive) {
  EXPECT_EQ(engine_.TextOf("startStopButtonText"), "Start");
  EXPECT_EQ(engine_.TextOf("levelText"), "Level 1");
  engine_.Tap("startButton");
  EXPECT_EQ(engine_.TextOf("startStopButtonText"), "Stop");
  // The guide lights one colour a second from 1.5 s on: 1.5, 2.5, 3.5 and 4.5 for four colours.
  // Taps are accepted about a second after the last, so the tests wait 5.55 or 5.6 s before
  // answering.
  engine_.Step(1.45);
  EXPECT_EQ(Highlights(), 0) << "the first colour lights 1.5 s after the start";
  engine_.Step(3.1);  // 4.55 s: the fourth and last lit at 4.5 s
  EXPECT_EQ(Mimic().Sequence().size(), 4u);
  EXPECT_EQ(Highlights(), 4);
  EXPECT_FALSE(Mimic().AcceptsTaps());
  engine_.Tap("color_0");
  EXPECT_EQ(Highlights(), 4) << "taps during the guide are ignored";
  engine_.Step(1.0);  // 5.55 s
  ASSERT_TRUE(Mimic().AcceptsTaps());

  std::vector<int> sequence = Mimic().Sequence();
  Repeat(sequence);
  EXPECT_EQ(Mimic().SequenceLength(), 5);
  EXPECT_EQ(Played("pair_found"), 1);
  engine_.Step(0.6);
  EXPECT_EQ(engine_.TextOf("levelText"), "Level 2");
  // Together 5.7 s after the answer, enough for five colours, the last of them due at 5.5 s.
  engine_.Step(5.1);
  EXPECT_EQ(Mimic().Sequence().size(), 5u);
}

TEST_F(MimicSceneTest, AWrongTapShakesTheBoardAndShowsANewSequenceOfTheSameLength) {
  engine_.Tap("startButton");
  engine_.Step(5.6);
  std::vector<int> sequence = Mimic().Sequence();
  // The next colour round the four is never the right one: 3 gives 0, for instance.
  int wrong = (sequence[0] + 1) % 4;
  Engine::Vec2 before = engine_.Get("container").Position();
  engine_.Tap("color_" + std::to_string(wrong));
  engine_.Frame();
  EXPECT_FALSE(Mimic().AcceptsTaps());
  EXPECT_TRUE(Mimic().Sequence().empty());
  EXPECT_EQ(vibrator_->Calls().back(), Morvane::Vibrations::VibrationType::VIBRATION_WARNING);
  engine_.Step(0.5);
  EXPECT_EQ(engine_.Get("container").Position().x, before.x) << "the shake ends where it began";
  // 5.6 s after the wrong tap, as long as the first guide took, a full sequence of four is there
  // again.
  engine_.Step(5.1);
  EXPECT_EQ(Mimic().Sequence().size(), 4u);
  EXPECT_EQ(engine_.TextOf("levelText"), "Level 1");
}

TEST_F(MimicSceneTest, StoppingDuringTheGuideStopsTheLightsAndAStartBeginsAnewAtTheSameLevel) {
  engine_.Tap("startButton");
  engine_.Step(5.6);
  Repeat(Mimic().Sequence());
  // Lights fall at 1.5 and 2.5 s, so this stops the guide with three colours still to come.
  engine_.Step(2.6);  // two colours of the level-2 guide
  int lit = Highlights();
  engine_.Tap("startButton");
  EXPECT_EQ(engine_.TextOf("startStopButtonText"), "Start");
  // Long enough for the remaining three lights to show if the stop had left them running.
  engine_.Step(6);
  EXPECT_EQ(Highlights(), lit);
  engine_.Tap("startButton");
  // Five colours end at 5.5 s and taps open a second later, so the whole level-2 guide has run by
  // 6.6 s.
  engine_.Step(6.6);
  EXPECT_EQ(Mimic().Sequence().size(), 5u);
  EXPECT_EQ(engine_.TextOf("levelText"), "Level 2");
}

TEST_F(MimicSceneTest, TenTapsInOneFrameCountOnceAndLeavingSilencesTheTones) {
  engine_.Tap("startButton");
  engine_.Step(5.6);
  int first = Mimic().Sequence()[0];
  TenTapsInOneFrame(engine_.Get("color_" + std::to_string((first + 1) % 4)));
  engine_.Frame();
  EXPECT_EQ(Mimic().SequenceLength(), 4)
      << "one wrong tap restarted the stage; the rest found taps off";
  // The second light came at 2.5 s, so its tone is only just starting when the screen is left.
  engine_.Step(2.55);
  EXPECT_FALSE(device_->Sounding().empty()) << "a tone is ringing";
  engine_.Tap("backButton");
  engine_.Frame();
  EXPECT_TRUE(device_->Sounding().empty());
  size_t heard = device_->History().size();
  engine_.Step(8);
  EXPECT_EQ(device_->History().size(), heard);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
