#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/audio/ClipFormat.h"
#include "tests/audio/SoundFiles.h"

namespace {

struct Expected {
  const char* name;
  bool loop;
  double minSeconds;
  double maxSeconds;
};

// Every sound the generator writes, with what the app needs of it.
const Expected kSounds[] = {
    {"click", false, 0.02, 0.15},       {"soft_tap", false, 0.05, 0.3},
    {"success_chime", false, 0.5, 2.5}, {"bubble_pop", false, 0.05, 0.3},
    {"kalimba_c4", false, 1, 4},        {"kalimba_d4", false, 1, 4},
    {"kalimba_e4", false, 1, 4},        {"kalimba_g4", false, 1, 4},
    {"kalimba_a4", false, 1, 4},        {"kalimba_c5", false, 1, 4},
    {"singing_bowl", false, 5, 20},     {"mimic_0", false, 0.3, 1.5},
    {"mimic_1", false, 0.3, 1.5},       {"mimic_2", false, 0.3, 1.5},
    {"mimic_3", false, 0.3, 1.5},       {"card_tap", false, 0.05, 0.3},
    {"pair_found", false, 0.3, 1.5},    {"board_won", false, 1, 3},
    {"rain_loop", true, 10, 40},        {"ambient_home", true, 20, 40},
    {"fidget_click", false, 0.05, 0.3}, {"switch_click", false, 0.05, 0.3},
    {"gear_tick", false, 0.02, 0.15},   {"kalimba_d5", false, 1, 4},
    {"kalimba_e5", false, 1, 4},        {"kalimba_g5", false, 1, 4},
    {"rain_drizzle", true, 10, 30},     {"rain_leaves", true, 10, 30},
    {"rain_window", true, 10, 30},      {"rain_gutter", true, 10, 30},
    {"rain_heavy", true, 10, 30},       {"rain_rumble", true, 10, 30},
    {"thunder", false, 3, 10},          {"singing_bowl_loop", true, 10, 40},
    {"chant_loop", true, 10, 40},       {"chant_intro", false, 4, 12},
};

// Nothing in the app may be loud: every sound peaks well below full scale.
constexpr double kPeakLimitDbfs = -6.0;

double Dbfs(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9f)); }

TEST(GeneratedSounds, AreSoftWavFilesOfTheExpectedLengthWithoutClicksAtTheirEdges) {
  for (const Expected& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    const auto path = AudioTests::GeneratedSound(std::string(sound.name) + ".wav");
    ASSERT_TRUE(path) << "not generated";
    const auto bytes = AudioTests::ReadBytes(*path);
    const auto inspection = Engine::ClipProbe::Inspect(bytes);
    ASSERT_TRUE(inspection.format) << inspection.error;
    EXPECT_EQ(inspection.format->sampleRate, 44100);
    EXPECT_GE(inspection.format->LengthSeconds(), sound.minSeconds);
    EXPECT_LE(inspection.format->LengthSeconds(), sound.maxSeconds);

    for (const auto& channel : AudioTests::ReadPcm16(bytes)) {
      ASSERT_EQ(static_cast<int64_t>(channel.size()), inspection.format->frames);
      float peak = 0;
      std::vector<float> steps;
      for (size_t i = 0; i < channel.size(); ++i) {
        peak = std::max(peak, std::fabs(channel[i]));
        if (i > 0) steps.push_back(std::fabs(channel[i] - channel[i - 1]));
      }
      EXPECT_LT(Dbfs(peak), kPeakLimitDbfs);
      EXPECT_GT(Dbfs(peak), -30.0) << "too quiet to hear";
      if (sound.loop) {
        // The jump from the last sample back to the first is no bigger than the ordinary steps
        // inside the sound (99 in 100 of them are as large), so the join is inaudible.
        auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), p99, steps.end());
        EXPECT_LE(std::fabs(channel.front() - channel.back()), *p99);
      } else {
        EXPECT_LT(std::fabs(channel.front()), 0.01f);
        EXPECT_LT(std::fabs(channel.back()), 0.01f);
      }
    }
  }
}

// A loop also shipped as Ogg Vorbis (the form the app prefers) keeps exactly the length of its
// WAV, so no padding of the encoder lands at the loop point as a gap.
TEST(GeneratedSounds, OggLoopsKeepTheExactLengthOfTheirWav) {
  int checked = 0;
  for (const Expected& sound : kSounds) {
    if (!sound.loop) continue;
    const auto ogg = AudioTests::GeneratedSound(std::string(sound.name) + ".ogg");
    const auto wav = AudioTests::GeneratedSound(std::string(sound.name) + ".wav");
    if (!ogg || !wav) continue;
    SCOPED_TRACE(sound.name);
    const auto oggFormat = Engine::ClipProbe::Inspect(AudioTests::ReadBytes(*ogg)).format;
    const auto wavFormat = Engine::ClipProbe::Inspect(AudioTests::ReadBytes(*wav)).format;
    ASSERT_TRUE(oggFormat && wavFormat);
    EXPECT_EQ(oggFormat->frames, wavFormat->frames);
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no Ogg sound was generated (oggenc missing)";
}

// The chant's loop is started after its opening has died away, so it must begin without a click.
TEST(GeneratedSounds, TheChantLoopStartsAtAZeroCrossing) {
  const auto loop = AudioTests::GeneratedSound("chant_loop.wav");
  ASSERT_TRUE(loop);
  for (const auto& channel : AudioTests::ReadPcm16(AudioTests::ReadBytes(*loop))) {
    EXPECT_LT(std::fabs(channel.front()), 0.01f);
  }
}

}  // namespace
