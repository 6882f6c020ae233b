/*
 * Exercises the SDL audio device through its public calls: clips are loaded by resource name,
 * started as voices and then controlled by the ids that StartVoice returns. The fixture opens a
 * new device for each of its tests, while the headless test needs no fixture because it asks
 * OpenAudioDevice directly for a silent device.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/audio/AudioPlayer.h"
#include "platform/engine/audio/SdlAudioDevice.h"
#include "tests/audio/SoundFiles.h"

namespace {

// SDL's dummy driver mixes without a sound card, so the real mixer path runs on any machine.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its audio starts, so it has to be set before Open. The final 1
    // replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device_ = Engine::SdlAudioDevice::Open();
    // A skip in SetUp keeps the test body from running, so the tests can use device_ without a
    // null check.
    if (!device_) GTEST_SKIP() << "SDL could not open even its dummy audio driver";
  }
  std::shared_ptr<Engine::SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, DecodesWavAndOggWithTheirLengths) {
  EXPECT_DOUBLE_EQ(device_->LoadResource("sounds/click.wav")->Length(), 0.06);
  if (AudioTests::GeneratedSound("ambient_home.ogg")) {
    const auto music = device_->LoadResource("sounds/ambient_home.ogg");
    EXPECT_FALSE(music->IsEmpty());
    EXPECT_DOUBLE_EQ(music->Length(), 32.0);
  }
}

TEST_F(SdlAudioDeviceTest, AStaleVoiceCannotStopTheVoiceThatTookItsChannel) {
  const auto clip = device_->LoadResource("sounds/click.wav");
  // The clip lasts only 0.06 s, so it is looped to keep the voice from ending by itself during the
  // checks.
  const auto first = device_->StartVoice(*clip, 1, true);
  ASSERT_NE(first, 0u);
  device_->StopVoice(first);
  const auto second = device_->StartVoice(*clip, 1, true);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);

  device_->StopVoice(first);
  device_->PauseVoice(first);
  EXPECT_FALSE(device_->IsVoiceActive(first));
  EXPECT_TRUE(device_->IsVoiceActive(second));
  device_->StopVoice(second);
}

TEST_F(SdlAudioDeviceTest, ManyOverlappingEffectsAllGetAVoice) {
  const auto clip = device_->LoadResource("sounds/click.wav");
  std::vector<Engine::AudioDevice::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(device_->StartVoice(*clip, 0.5f, true));
  // An id of 0 means that no voice was given, so none of the 40 looping voices may have been
  // refused.
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
  for (auto voice : voices) device_->StopVoice(voice);
}

TEST(OpenAudioDevice, IsSilentInHeadlessRuns) {
  EXPECT_TRUE(Engine::OpenAudioDevice(true)->IsSilent());
}

}  // namespace
