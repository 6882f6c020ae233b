/*
 * Tests the squeeze and the click sound a button gives when pressed, using raw pointer events in a
 * headless scene. Down and Up each queue one event and run one frame, so a test knows how far a
 * tween has come. The silent audio device takes its time from the same frame clock, so stepping
 * the engine also lets sounds run out. SetUp swaps that device in for the current one and TearDown
 * puts the old one back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/meta/shared/ButtonFeedback.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/tweener/Easings.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Meta::Shared {
namespace {

using Morvane::Reactivex::MainThread;
using Morvane::Sounds::SoundOptions;
using Morvane::Sounds::SoundService;

// A button with feedback in a headless scene, a silent audio device that records what sounds,
// and a fresh store so the sound switch is on.
class ButtonFeedbackTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    // Service, clip and main-thread state is shared by the whole process, so it is reset here and
    // again in TearDown to keep one test's sounds out of the next.
    SoundService::Reset();
    Morvane::Sounds::SoundClips::Clear();
    previous = Engine::AudioDevice::Use(device);
    Engine::SceneRegistry::Register("FeedbackScene", [this](Engine::Node& root) {
      Engine::Node& node = root.AddChild("okButton");
      node.SetRect({240, 800, 600, 136});
      node.AddComponent<Engine::Panel>(Engine::Theme::Tide);
      node.AddComponent<Engine::Button>();
      feedback = &node.AddComponent<ButtonFeedback>();
    });
    engine.LoadScene("FeedbackScene");
    node = &engine.Get("okButton");
    // Taken once, while the button has its full size; it stays inside the button during a squeeze,
    // so the release lands on it too.
    center = node->CanvasBounds().Center();
  }
  void TearDown() override {
    SoundService::Reset();
    Morvane::Sounds::SoundClips::Clear();
    Engine::AudioDevice::Use(previous);
    MainThread::Reset();
  }

  void Down() {
    // Down and Up use the same pointer id, 0, so the release belongs to the press. The event takes
    // effect only when the frame runs.
    engine.GetStage().Input().Push(Engine::InputRouter::PointerDown{0, center});
    engine.Frame();
  }
  void Up() {
    engine.GetStage().Input().Push(Engine::InputRouter::PointerUp{0, center});
    engine.Frame();
  }
  // The clips sounding now, by file name.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : device->Sounding()) names.push_back(voice.clip);
    return names;
  }

  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<Engine::SilentAudioDevice> device =
      std::make_shared<Engine::SilentAudioDevice>([] { return MainThread::FrameTime(); });
  std::shared_ptr<Engine::AudioDevice> previous;
  Engine::HeadlessEngine engine;
  ButtonFeedback* feedback = nullptr;
  Engine::Node* node = nullptr;
  Engine::Vec2 center;
};

TEST_F(ButtonFeedbackTest, APressSqueezesWithACubicEaseOutAndTheReleaseRestores) {
  Down();  // the press arrives in this frame's input; the tween takes its first step at its end
  // One frame's share of the 0.15 second tween, eased and then rounded to the nearest 1/200: a raw
  // scale of 0.9873 gives 197.46, rounds to 197 and is shown as 0.985.
  float t = float(MainThread::kDefaultDelta) / 0.15f;
  float expected = 1 - 0.05f * Morvane::Reactivex::Tweener::Easings::CubicOut(t);
  // In steps of half a percent, so text is not rastered afresh at every scale a frame gives.
  EXPECT_NEAR(node->Scale().x, std::round(expected * 200) / 200, 1e-5);
  EXPECT_TRUE(feedback->IsPressed());
  // Twice the length of the tween, so it has ended: the scale rests at 0.95 and nothing moves
  // until the release.
  engine.Step(0.3);
  EXPECT_FLOAT_EQ(node->Scale().x, 0.95f);
  EXPECT_FALSE(feedback->IsTweening());
  Up();
  EXPECT_TRUE(feedback->IsTweening());
  engine.Step(0.3);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.f);
  EXPECT_FALSE(feedback->IsTweening());
}

TEST_F(ButtonFeedbackTest, APressDuringTheReleaseTweenDoesNotShrinkAgain) {
  Down();
  engine.Step(0.3);
  Up();
  // A press that arrives while the button is still growing back is ignored: IsPressed stays false
  // and the release tween runs on to 1. The Up that follows has no press to undo and must leave
  // the scale alone.
  Down();  // one frame into the 150 ms release
  EXPECT_FALSE(feedback->IsPressed());
  engine.Step(0.3);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.f);
  Up();
  engine.Step(0.3);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.f);
}

TEST_F(ButtonFeedbackTest, AQuickTapNeverLeavesTheButtonSmaller) {
  // Each press is released after one frame, in mid-squeeze. If the shrunken size were ever taken
  // as the resting size, the loss would add up: five full squeezes would leave 0.95 to the fifth
  // power, about 0.77.
  for (int i = 0; i < 5; ++i) {
    Down();
    Up();
  }
  engine.Step(0.5);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.f);
  EXPECT_FLOAT_EQ(node->Scale().y, 1.f);
}

TEST_F(ButtonFeedbackTest, TheClickSoundFollowsTheOptionAndScalingCanBeOff) {
  Engine::ClipPtr own = device->LoadResource("sounds/bubble_pop.wav");
  // Custom without a clip stays silent and does not fall back to the click, None ignores a clip
  // that is set, and 100 percent turns off the squeeze but not the sound.
  struct Case {
    SoundOptions option;
    Engine::ClipPtr clip;
    int percent;
    std::vector<std::string> sounding;
    bool scales;
  } cases[] = {
      {SoundOptions::Default, nullptr, 95, {"click.wav"}, true},
      {SoundOptions::Custom, own, 95, {"bubble_pop.wav"}, true},
      {SoundOptions::Custom, nullptr, 95, {}, true},
      {SoundOptions::None, own, 95, {}, true},
      {SoundOptions::Default, nullptr, 100, {"click.wav"}, false},
  };
  for (const Case& c : cases) {
    // This also lets the last case's release tween finish; a press during it would be ignored and
    // the case would test nothing.
    engine.Step(5);  // earlier sounds finish
    ASSERT_TRUE(Sounding().empty());
    feedback->sound = c.option;
    feedback->soundClip = c.clip;
    feedback->scalePercent = c.percent;
    Down();
    EXPECT_EQ(node->Scale().x < 1, c.scales) << "percent " << c.percent;
    Up();
    // Read after the release, so the case holds whether the sound starts on the press or on the
    // release.
    EXPECT_EQ(Sounding(), c.sounding) << "option " << int(c.option);
  }
}

TEST_F(ButtonFeedbackTest, ANonInteractableButtonDoesNotSqueeze) {
  // Switched off on the engine button, not on the feedback component, which must respect it: the
  // press neither registers nor starts a squeeze.
  node->GetComponent<Engine::Button>()->SetInteractable(false);
  Down();
  engine.Step(0.3);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.f);
  EXPECT_FALSE(feedback->IsPressed());
}

}  // namespace
}  // namespace Application::Meta::Shared
