/*
 * Moves the sliders of the rain screen and checks what follows in sound, particles and lightning.
 * The helpers read results from the engine's nodes and from the log of played clips, not from the
 * view's own fields. Time passes just when a test steps the engine, so each expectation belongs to
 * a known moment after the last slider change.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/screens/activities/rain/RainView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/widgets/ParticleEmitter.h"
#include "platform/engine/widgets/Slider.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class RainSceneTest : public AmbientScreenTest {
 protected:
  Engine::Slider& Slider(const char* name) {
    return *engine_.Get(name).GetComponent<Engine::Slider>();
  }
  float LayerVolume(int layer) {
    return engine_.Get("rain_" + std::to_string(layer))
        .GetComponent<Engine::AudioSource>()
        ->Player()
        ->Volume();
  }
  // Counts from a log position taken earlier with Played(), so thunder from before that point is
  // left out.
  int Thunders(size_t since) {
    int count = 0;
    for (const std::string& played : PlayedSince(since)) count += played == "thunder" ? 1 : 0;
    return count;
  }
  float FlashAlpha() { return engine_.Get("flash").GetComponent<Engine::Panel>()->Fill().a; }
};

TEST_F(RainSceneTest, AllSixLayersLoopTogetherAndTheStrengthDecidesWhichAreHeard) {
  Open("Rain");
  EXPECT_EQ(Sounding().size(), 6u);
  for (const auto& voice : Sounding()) EXPECT_TRUE(voice.loop) << voice.clip;

  // At 2.5 layers 0 and 1 play at full volume and the rest are silent: the half adds no third
  // layer. The particles do follow the fraction, at 5 per unit, which gives 12.5.
  Slider("rainIntensity").SetValue(2.5f);
  engine_.Frame();
  for (int layer = 0; layer < 6; ++layer)
    EXPECT_EQ(LayerVolume(layer), layer < 2 ? 1.0f : 0.0f) << layer;
  auto* rain = engine_.Get("rainParticle").GetComponent<Engine::ParticleEmitter>();
  EXPECT_FLOAT_EQ(rain->EmissionRate(), 12.5f);
  const uint64_t emitted = rain->Emitted();
  // Two seconds at 12.5 a second make 25 particles; the margin of one allows for a fraction
  // carried over at either end.
  engine_.Step(2.0);
  EXPECT_NEAR(static_cast<double>(rain->Emitted() - emitted), 25.0, 1.0);

  Slider("rainIntensity").SetValue(0);
  engine_.Frame();
  for (int layer = 0; layer < 6; ++layer) EXPECT_EQ(LayerVolume(layer), 0.0f);
  Slider("rainIntensity").SetValue(6);
  engine_.Frame();
  for (int layer = 0; layer < 6; ++layer) EXPECT_EQ(LayerVolume(layer), 1.0f);
}

TEST_F(RainSceneTest, ThunderAtZeroRollsEveryThreeSecondsAndTheLightFollowsASecondLater) {
  Open("Rain", 0.1);
  Slider("thunderIntensity").SetValue(0);
  const size_t before = Played();
  engine_.Step(2.9);
  EXPECT_EQ(Thunders(before), 0);
  engine_.Step(0.2);
  EXPECT_EQ(Thunders(before), 1);
  EXPECT_FLOAT_EQ(FlashAlpha(), 0.0f);
  engine_.Step(1.0);
  EXPECT_GT(FlashAlpha(), 0.0f);
  engine_.Step(0.8);
  EXPECT_NEAR(FlashAlpha(), 0.0f, 0.01f);
  // This brings the total to 13.9 seconds, past the rolls at 3, 6, 9 and 12, hence four.
  engine_.Step(9.0);
  EXPECT_EQ(Thunders(before), 4);
}

TEST_F(RainSceneTest, EachThunderChangeStartsTheRollsAfreshSoASliderMovedEveryFrameNeverThunders) {
  Open("Rain", 0.1);
  const size_t before = Played();
  for (int frame = 0; frame < 300; ++frame) {
    // Alternating between two values makes each call a real change, so the wait for the next roll
    // restarts before it can run out.
    Slider("thunderIntensity").SetValue(frame % 2 == 0 ? 0.0f : 0.5f);
    Slider("rainIntensity").SetValue(static_cast<float>(frame % 7));
    engine_.Frame();
  }
  EXPECT_EQ(Thunders(before), 0);
  // A single entry after 300 restarts shows that the replaced timers do not pile up.
  EXPECT_EQ(engine_.Get("RainView").GetComponent<Rain::RainView>()->disposables.Count(), 1u);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
