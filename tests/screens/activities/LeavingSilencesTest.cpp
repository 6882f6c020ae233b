#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "libs/sounds/SoundService.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/Slider.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class LeavingSilencesTest : public AmbientScreenTest {};

// Every sound an activity can make, still ringing when the screen is left, stops with it.
TEST_F(LeavingSilencesTest, EverySoundOfAScreenStopsWhenItIsLeft) {
  struct Case {
    const char* activity;
    std::function<void(Engine::HeadlessEngine&)> makeSounds;
  };
  const Case cases[] = {
      {"Fidget", [](Engine::HeadlessEngine& engine) { engine.Tap("FidgetButton/button"); }},
      {"Kalimba", [](Engine::HeadlessEngine& engine) { engine.Tap("key_0"); }},
      {"Tibetan", [](Engine::HeadlessEngine& engine) { engine.Tap("playButton"); }},
      {"Padme", [](Engine::HeadlessEngine& engine) { engine.Tap("playButton"); }},
      // Left in the middle of a thunder flash.
      {"Rain",
       [](Engine::HeadlessEngine& engine) {
         engine.Get("thunderIntensity").GetComponent<Engine::Slider>()->SetValue(0);
         engine.Step(4.1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activity);
    Open(c.activity);
    c.makeSounds(engine_);
    EXPECT_FALSE(Sounding().empty());
    Leave();
    EXPECT_TRUE(Sounding().empty());
    const size_t after = Played();
    engine_.Step(10);
    EXPECT_EQ(Played(), after) << "nothing starts later either";
  }
}

// Ambient loops follow the music switch and effects the sound switch, as the shared players do.
TEST_F(LeavingSilencesTest, LoopsFollowTheMusicSwitchAndEffectsTheSoundSwitch) {
  Morvane::Sounds::SoundService::EnableMusic(false);
  Open("Rain");
  EXPECT_TRUE(Sounding().empty());
  Open("Tibetan");
  engine_.Tap("playButton");
  EXPECT_TRUE(Sounding().empty());
  Open("Fidget");
  engine_.Tap("FidgetButton/button");
  EXPECT_EQ(PlayedSince(0), std::vector<std::string>{"fidget_click"});

  Morvane::Sounds::SoundService::EnableMusic(true);
  Morvane::Sounds::SoundService::EnableSound(false);
  const size_t before = Played();
  Open("Kalimba");
  engine_.Tap("key_0");
  Open("Fidget");
  engine_.Tap("FidgetButton/button");
  EXPECT_EQ(Played(), before);
  // The toy still answers with its vibration.
  EXPECT_EQ(vibrator_->Calls().back(), Morvane::Vibrations::VibrationType::VIBRATION_IMPACT);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
