/*
 * Drives an audio player on a silent device whose clock is a plain number in the fixture, so
 * playback moves on only when a test assigns now_. The player starts voices on the device, and the
 * tests ask the player whether it is playing and the device what is sounding, at which volume, and
 * what was ever started. The times are chosen just before and after the moment a clip should end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/audio/AudioPlayer.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "tests/audio/SoundFiles.h"

namespace {

using Engine::SilentAudioDevice;

// A player on a silent device whose time the test moves.
class AudioPlayerTest : public ::testing::Test {
 protected:
  Engine::ClipPtr Clip(const std::string& name, double seconds) {
    // At 1000 frames a second one frame is a millisecond, so 0.3 seconds gives 300 frames.
    // Rounding keeps a product just below a whole number from losing a frame.
    const auto frames = static_cast<uint32_t>(std::lround(seconds * 1000));
    return device_->LoadMemory(AudioTests::MakeWav({.rate = 1000, .frames = frames}), name);
  }
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : device_->Sounding()) names.push_back(voice.clip);
    return names;
  }

  // The order of these members counts: the device's clock reads now_, and the player is created
  // from the device.
  double now_ = 0;
  std::shared_ptr<SilentAudioDevice> device_ =
      std::make_shared<SilentAudioDevice>([this] { return now_; });
  std::shared_ptr<Engine::AudioPlayer> player_ = device_->CreatePlayer();
};

TEST_F(AudioPlayerTest, OneShotsOverlapAndEachEndsAfterItsOwnLength) {
  player_->SetVolume(0.5f);
  player_->PlayOneShot(Clip("long", 1.0), 1.0f);
  now_ = 0.2;
  player_->PlayOneShot(Clip("short", 0.3), 0.4f);
  ASSERT_EQ(device_->Sounding().size(), 2u);
  // The player's volume multiplies each one-shot's own: 0.5 x 1.0 = 0.5 and 0.5 x 0.4 = 0.2.
  EXPECT_FLOAT_EQ(device_->Sounding()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(device_->Sounding()[1].volume, 0.2f);

  // The short clip began at 0.2 and ended at 0.5, while the long one runs until 1.0.
  now_ = 0.6;
  EXPECT_EQ(Sounding(), std::vector<std::string>{"long"});
  now_ = 1.1;
  EXPECT_FALSE(player_->IsPlayingOneShots());
}

TEST_F(AudioPlayerTest, AClipPlaysOnceOrLoopsAndRestartsOnPlay) {
  player_->SetClip(Clip("tone", 1.0));
  player_->Play();
  now_ = 0.9;
  EXPECT_TRUE(player_->IsPlaying());
  // The end is exclusive: at exactly its own length the clip is over.
  now_ = 1.0;
  EXPECT_FALSE(player_->IsPlaying());

  player_->SetLoop(true);
  player_->Play();
  now_ = 50;
  EXPECT_TRUE(player_->IsPlaying());
  EXPECT_EQ(Sounding(), std::vector<std::string>{"tone"});  // the restart replaced the first voice
}

TEST_F(AudioPlayerTest, VolumeChangesReachWhatIsAlreadyPlaying) {
  player_->SetClip(Clip("music", 5));
  player_->SetLoop(true);
  player_->Play();
  player_->PlayOneShot(Clip("click", 1), 0.5f);
  player_->SetVolume(0.4f);
  ASSERT_EQ(device_->Sounding().size(), 2u);
  EXPECT_FLOAT_EQ(device_->Sounding()[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(device_->Sounding()[1].volume, 0.2f);
  // Values above 1 are clamped to full volume.
  player_->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(player_->Volume(), 1.0f);
}

TEST_F(AudioPlayerTest, ADisabledPlayerIsSilentAndResumesWhereItPaused) {
  player_->SetClip(Clip("music", 1.0));
  player_->Play();
  player_->PlayOneShot(Clip("click", 1.0), 1);
  now_ = 0.4;
  player_->SetEnabled(false);
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_TRUE(device_->Sounding().empty());

  // Both calls are ignored while the player is disabled and are not made up for later: "ignored"
  // does not sound after enabling, and the music does not start over.
  player_->PlayOneShot(Clip("ignored", 1.0), 1);
  player_->Play();
  EXPECT_TRUE(device_->Sounding().empty());

  now_ = 10;
  player_->SetEnabled(true);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"music"});  // one-shots ended for good
  // 0.4 of the 1.0 seconds were played before the pause, so 0.6 remain from time 10 and the end
  // falls at 10.6, between the two checks.
  now_ = 10.55;
  EXPECT_TRUE(player_->IsPlaying());
  now_ = 10.65;
  EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(AudioPlayerTest, ChangingTheClipOrDestroyingThePlayerEndsItsSound) {
  player_->SetClip(Clip("first", 5));
  player_->Play();
  player_->SetClip(Clip("second", 5));
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_TRUE(device_->Sounding().empty());

  player_->Play();
  player_->PlayOneShot(Clip("click", 1), 1);
  player_.reset();
  EXPECT_TRUE(device_->Sounding().empty());
  // History keeps voices that have ended, so it counts first, second and click although nothing
  // sounds any more.
  EXPECT_EQ(device_->History().size(), 3u);
}

}  // namespace
