/*
 * Checks that audio sources follow the life of their node and scene. The fixture swaps in a silent
 * device and registers two scenes; a headless engine then loads them, and the test hides, shows
 * and leaves nodes while asking the device what is sounding.
 */
#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace {

using Engine::AudioSource;

// A screen with a looping ambient source that starts by itself, and an empty screen to leave to.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Use() installs the silent device and hands back the one it replaces, which the destructor puts
  // back so that later tests are not affected. device_ has to be declared before previous_, or it
  // would not exist yet at this point.
  AudioSourceTest() : previous_(Engine::AudioDevice::Use(device_)) {
    // The builder runs when the scene is loaded, not here, and uses this fixture's device, so the
    // scene may be loaded only while the fixture is alive.
    Engine::SceneRegistry::Register("AmbientTestScene", [this](Engine::Node& root) {
      auto& source = root.AddChild("ambient").AddComponent<AudioSource>();
      source.clip = device_->LoadResource("sounds/rain_loop.wav");
      source.loop = true;
      source.volume = 0.6f;
      source.playOnAwake = true;
      auto& hidden = root.AddChild("hidden");
      // Hidden before the source is added, so playOnAwake has no effect until the node is shown.
      hidden.SetActive(false);
      auto& quiet = hidden.AddComponent<AudioSource>();
      quiet.clip = device_->LoadResource("sounds/singing_bowl.wav");
      quiet.playOnAwake = true;
    });
    Engine::SceneRegistry::Register("EmptyTestScene", [](Engine::Node&) {});
  }
  ~AudioSourceTest() override { Engine::AudioDevice::Use(previous_); }

  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : device_->Sounding()) names.push_back(voice.clip);
    return names;
  }

  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previous_;
};

TEST_F(AudioSourceTest, PlaysWithItsScreenPausesWhenHiddenAndStopsWhenTheScreenIsLeft) {
  Engine::HeadlessEngine engine;
  engine.LoadScene("AmbientTestScene");
  EXPECT_EQ(Sounding(), std::vector<std::string>{"rain_loop.wav"})
      << "the hidden source keeps quiet";
  EXPECT_FLOAT_EQ(device_->Sounding()[0].volume, 0.6f);
  Engine::Node& ambient = engine.Get("ambient");
  EXPECT_DOUBLE_EQ(ambient.GetComponent<AudioSource>()->ClipLength(), 20.0);

  ambient.SetActive(false);
  engine.Step(1);
  EXPECT_TRUE(Sounding().empty());
  // Showing this node for the first time starts its source, so two clips sound after the step.
  ambient.Parent()->Find("hidden")->SetActive(true);
  ambient.SetActive(true);
  engine.Step(1);
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"rain_loop.wav", "singing_bowl.wav"}));

  engine.LoadScene("EmptyTestScene");
  EXPECT_TRUE(Sounding().empty());
}

}  // namespace
