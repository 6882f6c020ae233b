/*
 * Checks how sound clips are found, cached and tied to the audio device in use. Each test runs on
 * its own silent device with an empty cache, so a clip loaded by one test cannot satisfy another.
 */
#include <gtest/gtest.h>

#include "libs/sounds/SoundClips.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace {

using Morvane::Sounds::SoundClips;

class SoundClipsTest : public ::testing::Test {
 protected:
  SoundClipsTest()
      : previous_(Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>())) {
    // Clips kept from an earlier device are dropped once the silent one is in use.
    SoundClips::Clear();
  }
  ~SoundClipsTest() override {
    SoundClips::Clear();
    Engine::AudioDevice::Use(previous_);
  }
  std::shared_ptr<Engine::AudioDevice> previous_;
};

TEST_F(SoundClipsTest, TheDefaultClickIsASoftShortSound) {
  const auto click = SoundClips::DefaultClick();
  EXPECT_FALSE(click->IsEmpty());
  EXPECT_LT(click->Length(), 0.2);
  EXPECT_EQ(SoundClips::DefaultClick(), click) << "loaded once";
}

TEST_F(SoundClipsTest, PrefersOggVorbisAndFallsBackToWav) {
  // Either result is right, depending on whether the Ogg file is among the resources, so the
  // expected name is chosen here.
  const bool hasOgg = Platform::Resources::PathOf("sounds/ambient_home.ogg").has_value();
  EXPECT_EQ(SoundClips::Get("ambient_home")->Name(),
            hasOgg ? "ambient_home.ogg" : "ambient_home.wav");
  EXPECT_EQ(SoundClips::Get("soft_tap")->Name(), "soft_tap.wav");
}

TEST_F(SoundClipsTest, AnUnknownSoundIsSilenceLoggedOnce) {
  TestSupport::LogCapture log;
  // An unknown name still gives a clip that can be used, just an empty one.
  EXPECT_TRUE(SoundClips::Get("no_such_sound")->IsEmpty());
  EXPECT_TRUE(SoundClips::Get("no_such_sound")->IsEmpty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SoundClipsTest, ANewDeviceGetsItsOwnClips) {
  const auto first = SoundClips::DefaultClick();
  // The destructor puts back the device saved in previous_, so this second swap needs no undoing.
  auto replaced = Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>());
  EXPECT_NE(SoundClips::DefaultClick(), first);
}

}  // namespace
