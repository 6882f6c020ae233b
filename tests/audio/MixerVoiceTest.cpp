/*
 * Runs MixerVoice without an audio device: a test decodes or keeps a generated sound, starts a
 * voice on it and pulls frames through Mix, then compares the samples with the source or looks for
 * silence. Start must come before mixing, and the voice keeps its position between Mix calls, so
 * later blocks continue where earlier ones stopped. The tests that need a generated sound skip
 * themselves when it is absent. The last test feeds both decoders bytes of neither format.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/audio/MixerVoice.h"
#include "tests/audio/SoundFiles.h"

namespace {

using Engine::kOutputChannels;
using Engine::kOutputRate;
using Engine::MixerVoice;

// The buffer starts at zero, so frames the voice does not write read as silence. The length is
// given in frames, while the vector holds frames times kOutputChannels samples.
std::vector<int16_t> Mix(MixerVoice& voice, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * kOutputChannels, 0);
  voice.MixInto(out.data(), frames);
  return out;
}

bool Silent(const std::vector<int16_t>& samples, size_t from, size_t to) {
  return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(from),
                     samples.begin() + static_cast<std::ptrdiff_t>(to),
                     [](int16_t s) { return s == 0; });
}

TEST(MixerVoice, AWavClipIsConvertedToTheOutputAndPlaysOnceOrLoops) {
  const auto path = AudioTests::GeneratedSound("click.wav");
  if (!path) GTEST_SKIP() << "sounds were not generated";
  std::string error;
  const auto sound = Engine::DecodeWav(AudioTests::ReadBytes(*path), error);
  ASSERT_TRUE(sound) << error;
  const size_t frames = sound->samples.size() / kOutputChannels;
  EXPECT_EQ(frames, static_cast<size_t>(0.06 * kOutputRate)) << "60 ms at the output rate";

  MixerVoice once;
  ASSERT_TRUE(once.Start(sound, SDL_MIX_MAXVOLUME, false));
  // The 100 extra frames carry the mix past the end of the clip, where the voice must leave the
  // zeros alone and become inactive.
  const auto played = Mix(once, static_cast<int>(frames) + 100);
  EXPECT_TRUE(std::equal(sound->samples.begin(), sound->samples.end(), played.begin()));
  EXPECT_TRUE(Silent(played, sound->samples.size(), played.size()));
  EXPECT_FALSE(once.active) << "a clip played to its end frees its voice";

  MixerVoice looping;
  ASSERT_TRUE(looping.Start(sound, SDL_MIX_MAXVOLUME, true));
  const auto twice = Mix(looping, static_cast<int>(2 * frames));
  // The comparison starts one clip length into the mix, so it checks the second pass, which must
  // begin with no gap after the first.
  EXPECT_TRUE(std::equal(sound->samples.begin(), sound->samples.end(),
                         twice.begin() + static_cast<std::ptrdiff_t>(sound->samples.size())));
  EXPECT_TRUE(looping.active);

  MixerVoice paused;
  ASSERT_TRUE(paused.Start(sound, SDL_MIX_MAXVOLUME, false));
  paused.paused = true;
  EXPECT_TRUE(Silent(Mix(paused, 512), 0, 512 * kOutputChannels));
  paused.paused = false;
  const auto resumed = Mix(paused, 16);
  EXPECT_TRUE(std::equal(resumed.begin(), resumed.end(), sound->samples.begin()))
      << "a paused voice resumes where it was";
}

// Ogg Vorbis is decoded by the voice while it plays: the whole clip comes out, at the output
// rate, and a looping voice goes on past the end.
TEST(MixerVoice, AnOggVorbisClipDecodesWhilePlayingForItsWholeLength) {
  const auto path = AudioTests::GeneratedSound("rain_loop.ogg");
  if (!path) GTEST_SKIP() << "Ogg Vorbis sounds were not generated";
  std::string error;
  const auto sound = Engine::KeepVorbis(AudioTests::ReadBytes(*path), error);
  ASSERT_TRUE(sound) << error;

  MixerVoice once;
  ASSERT_TRUE(once.Start(sound, SDL_MIX_MAXVOLUME, false));
  int64_t frames = 0;
  bool heard = false;
  // The 60-second cap ends the loop even if the voice never turns inactive. Time is counted in
  // whole blocks of 1024 frames, so the last block may overshoot the clip's end, which the 0.05 s
  // tolerance below allows for.
  while (once.active && frames < 60 * kOutputRate) {
    std::vector<int16_t> out = Mix(once, 1024);
    heard = heard || !Silent(out, 0, out.size());
    frames += 1024;
  }
  EXPECT_TRUE(heard);
  EXPECT_NEAR(static_cast<double>(frames) / kOutputRate, 20.0, 0.05) << "rain_loop lasts 20 s";

  MixerVoice looping;
  ASSERT_TRUE(looping.Start(sound, SDL_MIX_MAXVOLUME, true));
  // About 25 seconds are mixed and dropped, so the 4096 frames taken next lie roughly 5 seconds
  // into the second pass of the 20-second clip.
  for (int i = 0; i < 25 * kOutputRate / 1024; ++i) Mix(looping, 1024);
  EXPECT_TRUE(looping.active);
  const auto later = Mix(looping, 4096);
  EXPECT_FALSE(Silent(later, 0, later.size())) << "the loop starts again";
}

TEST(MixerVoice, BytesThatAreNotTheirFormatGiveNoSound) {
  std::string error;
  const std::vector<std::byte> junk(300, std::byte{0x4F});
  EXPECT_FALSE(Engine::KeepVorbis(junk, error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the next check cannot pass on the message left by the first decoder.
  error.clear();
  EXPECT_FALSE(Engine::DecodeWav(junk, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
