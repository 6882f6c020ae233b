/*
 * Tests playing effects and music, the stored on and off switches, pausing and volume fades on a
 * silent device. The service keeps its state between calls, so the fixture resets it, and a test
 * resets it again to imitate a new launch that reads the switches from the store. The device takes
 * its time from the main thread's frame time, so stepping that thread moves playback and fades
 * together without real waiting. Tests read what sounds now from the device's current voices and
 * what was ever started from its history.
 */
#include <gtest/gtest.h>

#include "core/reactivex/MainThread.h"
#include "libs/sounds/SoundRepository.h"
#include "libs/sounds/SoundService.h"
#include "libs/sounds/VolumeFade.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Morvane::Reactivex::MainThread;
using Morvane::Sounds::SoundService;
using Morvane::Storage::StorageService;

// A fresh store, a silent device on frame time and a sound service not yet created, so each
// test starts like a new launch.
class SoundServiceTest : public ::testing::Test {
 protected:
  SoundServiceTest() {
    MainThread::Reset();
    SoundService::Reset();
    // The silent device is put in use after the service is reset, so a service created later in
    // the test plays on it.
    previous_ = Engine::AudioDevice::Use(device_);
    click_ = device_->LoadResource("sounds/click.wav");
    music_ = device_->LoadResource("sounds/ambient_home.wav");
  }
  ~SoundServiceTest() override {
    // The service is dropped before the earlier device returns, so its players do not outlive the
    // test.
    SoundService::Reset();
    Engine::AudioDevice::Use(previous_);
    MainThread::Reset();
  }
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& voice : device_->Sounding()) names.push_back(voice.clip);
    return names;
  }

  TestSupport::ScopedMemoryStorage storage_;
  // Frame time drives the device, so a clip ends only when a test steps past its length.
  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>([] { return MainThread::FrameTime(); });
  std::shared_ptr<Engine::AudioDevice> previous_;
  Engine::ClipPtr click_;
  Engine::ClipPtr music_;
};

TEST_F(SoundServiceTest, OnFirstLaunchEffectsOverlapAndMusicLoops) {
  EXPECT_TRUE(SoundService::IsSoundEnabled());
  EXPECT_TRUE(SoundService::IsMusicEnabled());
  SoundService::PlaySound(click_, 1.0f);
  SoundService::PlaySound(click_, 0.5f);
  SoundService::PlayMusic(music_, 0.4f);
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"click.wav", "click.wav", "ambient_home.wav"}));

  // A hundred seconds is far longer than the clicks last, so only looping can keep the music
  // sounding.
  MainThread::StepSeconds(100);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"ambient_home.wav"});
  EXPECT_FLOAT_EQ(device_->Sounding()[0].volume, 0.4f);
  EXPECT_FALSE(storage_->Has("sound"));  // reading the defaults stores nothing
}

TEST_F(SoundServiceTest, StoredSwitchesDecideAtStartWhetherAnythingPlays) {
  struct Case {
    const char* name;
    int sound;
    int music;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"both on", 1, 1, {"click.wav", "ambient_home.wav"}},
      {"sound off", 0, 1, {"ambient_home.wav"}},
      {"music off", 1, 0, {"click.wav"}},
      // Only the stored integer 1 is on.
      {"odd values", 2, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switches are read when the service starts, so each round drops the service and then
    // stores new values before the first call. The history is cleared so that it holds this
    // round's clips only.
    SoundService::Reset();
    device_->ClearHistory();
    StorageService::SaveInt("sound", c.sound);
    StorageService::SaveInt("music", c.music);
    SoundService::PlaySound(click_, 1);
    SoundService::PlayMusic(music_, 1);
    std::vector<std::string> heard;
    for (const auto& played : device_->History()) heard.push_back(played.clip);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(SoundServiceTest, TurningMusicOffStopsItAndTurningItOnResumesIt) {
  SoundService::PlayMusic(music_, 0.4f);
  SoundService::EnableMusic(false);
  EXPECT_FALSE(SoundService::MusicPlayer()->IsPlaying());
  EXPECT_FALSE(SoundService::IsMusicEnabled());
  // The fallback of -1 tells a stored 0 apart from no stored value.
  EXPECT_EQ(storage_->GetInt("music", -1), 0);

  SoundService::PlayMusic(music_, 0.4f);  // ignored while off
  EXPECT_TRUE(Sounding().empty());
  SoundService::EnableMusic(true);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"ambient_home.wav"});
  EXPECT_EQ(device_->History().size(), 1u);  // the same voice resumed, not a new start
}

TEST_F(SoundServiceTest, TurningSoundOffSilencesEffectsAndIsRememberedAcrossStarts) {
  SoundService::PlaySound(click_, 1);
  SoundService::EnableSound(false);
  EXPECT_TRUE(Sounding().empty());
  SoundService::PlaySound(click_, 1);
  // The history still holds one entry, so the second effect was never started, not merely
  // silenced.
  EXPECT_EQ(device_->History().size(), 1u);

  // Dropping the service forces the next call to read the switch from the store, as a new launch
  // would.
  SoundService::Reset();
  EXPECT_FALSE(SoundService::IsSoundEnabled());
  SoundService::PlaySound(click_, 1);
  EXPECT_EQ(device_->History().size(), 1u);
  // At least one flush shows that the switch was written out and did not wait for a later save.
  EXPECT_GE(storage_->FlushCount(), 1);
}

TEST_F(SoundServiceTest, PausingMusicKeepsTheUserSwitch) {
  SoundService::PlayMusic(music_, 0.4f);
  SoundService::PauseMusic();
  EXPECT_TRUE(Sounding().empty());
  // Pausing leaves the user's own switch on, which is why un-pausing may resume the music.
  EXPECT_TRUE(SoundService::IsMusicEnabled());
  SoundService::UnPauseMusic();
  EXPECT_EQ(Sounding(), std::vector<std::string>{"ambient_home.wav"});

  // With music off, un-pausing must not bring the music back.
  SoundService::EnableMusic(false);
  SoundService::UnPauseMusic();
  EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundServiceTest, StopMusicFadesLinearlyOverASecondThenStopsAndReportsOnce) {
  SoundService::PlayMusic(music_, 0.8f);
  auto stop = SoundService::StopMusic();
  MainThread::StepSeconds(2);
  EXPECT_FLOAT_EQ(SoundService::MusicPlayer()->Volume(), 0.8f)
      << "a cold stream does nothing unsubscribed";

  int reports = 0;
  bool completed = false;
  stop.Subscribe([&] { ++reports; }, [&] { completed = true; });
  MainThread::StepSeconds(0.5);
  // Halfway through the second the volume is 0.8 * (1 - 0.5) = 0.4. The tolerance leaves room for
  // the fade moving in whole frames.
  EXPECT_NEAR(SoundService::MusicPlayer()->Volume(), 0.4f, 0.03f);
  EXPECT_TRUE(SoundService::MusicPlayer()->IsPlaying());
  // This brings the total to 1.05 seconds, just past the end of the fade.
  MainThread::StepSeconds(0.55);
  EXPECT_FALSE(SoundService::MusicPlayer()->IsPlaying());
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(completed);
}

TEST_F(SoundServiceTest, StopMusicOnAPlayerThatGoesAwayEndsQuietly) {
  auto player = device_->CreatePlayer();
  SoundService::PlayMusic(*player, music_, 1.0f);
  bool completed = false;
  int reports = 0;
  SoundService::StopMusic(player).Subscribe([&] { ++reports; }, [&] { completed = true; });
  MainThread::StepSeconds(0.3);
  // The player is released 0.3 seconds into the fade. The stream must then complete without a
  // value, because the music was never faded to its end.
  player.reset();
  MainThread::StepSeconds(1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundServiceTest, MusicCanFadeInFromSilenceToItsVolume) {
  // The music starts at volume zero but is already playing, so the fade only has to raise the
  // volume.
  SoundService::PlayMusic(music_, 0.0f);
  int reports = 0;
  Morvane::Sounds::VolumeFade::To(SoundService::MusicPlayer(), 0.6f, 2.0).Subscribe([&] {
    ++reports;
  });
  MainThread::StepSeconds(1);
  // Half of the two seconds has passed, so the volume is 0.6 * 0.5 = 0.3. The next step ends at
  // 2.05 seconds, after which the volume must be exactly the target.
  EXPECT_NEAR(SoundService::MusicPlayer()->Volume(), 0.3f, 0.02f);
  MainThread::StepSeconds(1.05);
  EXPECT_FLOAT_EQ(SoundService::MusicPlayer()->Volume(), 0.6f);
  EXPECT_TRUE(SoundService::MusicPlayer()->IsPlaying());
  EXPECT_EQ(reports, 1);
}

}  // namespace
