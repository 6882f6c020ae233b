#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
