/*
 * Loads clips from resources, files and memory on the silent device and checks their lengths. A
 * sound that cannot be loaded must come back as an empty clip, never as null, so callers can hand
 * it to a player without a check of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioPlayer.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "tests/audio/SoundFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::SilentAudioDevice;

TEST(ClipLoading, TheSilentDeviceKnowsTheLengthOfWavAndOggClips) {
  auto device = std::make_shared<SilentAudioDevice>();
  EXPECT_DOUBLE_EQ(device->LoadResource("sounds/click.wav")->Length(), 0.06);
  // 22050 frames last half a second at 44100 Hz, the rate MakeWav uses when none is given.
  EXPECT_DOUBLE_EQ(device->LoadMemory(AudioTests::MakeWav({.frames = 22050}), "half")->Length(),
                   0.5);
  // The Ogg sound exists only if it was generated on this machine, so its checks are left out
  // without failing the test.
  if (AudioTests::GeneratedSound("ambient_home.ogg")) {
    const auto music = device->LoadResource("sounds/ambient_home.ogg");
    EXPECT_DOUBLE_EQ(music->Length(), 32.0);
    EXPECT_FALSE(music->IsEmpty());
  }
}

TEST(ClipLoading, AMissingOrUnreadableSoundIsSilenceWithOneLogLine) {
  TestSupport::TemporaryFolder folder;
  const auto corrupt = folder.Path() / "corrupt.wav";
  std::ofstream(corrupt) << "RIFF....WAVEjunk";
  const auto empty = folder.Path() / "empty.ogg";
  // The braces matter: with parentheses this would declare a variable called empty. The temporary
  // stream creates a file of zero bytes and closes it at once.
  std::ofstream{empty};

  auto device = std::make_shared<SilentAudioDevice>();
  const std::pair<const char*, std::function<Engine::ClipPtr()>> cases[] = {
      {"missing.wav", [&] { return device->LoadFile(folder.Path() / "missing.wav"); }},
      {"corrupt.wav", [&] { return device->LoadFile(corrupt); }},
      {"empty.ogg", [&] { return device->LoadFile(empty); }},
      {"sounds/none.wav", [&] { return device->LoadResource("sounds/none.wav"); }},
      // A name that climbs out of the resource folders finds nothing rather than another file.
      {"../secret.wav", [&] { return device->LoadResource("../secret.wav"); }},
  };
  for (const auto& [name, load] : cases) {
    SCOPED_TRACE(name);
    // A new capture for each case, so the count of one line belongs to this load alone.
    TestSupport::LogCapture log;
    const Engine::ClipPtr clip = load();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsEmpty());
    EXPECT_EQ(clip->Length(), 0.0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Warning);
    // Only the last part of the name is looked for, so "../secret.wav" is matched by "secret.wav".
    EXPECT_TRUE(log.Contains(std::filesystem::path(name).filename().string()));

    auto player = device->CreatePlayer();
    player->SetClip(clip);
    player->Play();
    player->PlayOneShot(clip, 1);
    EXPECT_FALSE(player->IsPlaying());
    // History would also show a voice that started and ended at once, which Sounding() could miss.
    EXPECT_TRUE(device->History().empty());
  }
}

}  // namespace
