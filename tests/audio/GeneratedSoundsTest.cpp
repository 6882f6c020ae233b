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
    {"rain_loop", true, 10, 40},
    {"ambient_home", true, 20, 40},
    {"fidget_click", false, 0.05, 0.3},   {"switch_click", false, 0.05, 0.3},
    {"gear_tick", false, 0.02, 0.15},     {"kalimba_d5", false, 1, 4},
    {"kalimba_e5", false, 1, 4},          {"kalimba_g5", false, 1, 4},
    {"rain_drizzle", true, 10, 30},       {"rain_leaves", true, 10, 30},
    {"rain_window", true, 10, 30},        {"rain_gutter", true, 10, 30},
    {"rain_heavy", true, 10, 30},         {"rain_rumble", true, 10, 30},
    {"thunder", false, 3, 10},            {"singing_bowl_loop", true, 10, 40},
    {"chant_loop", true, 10, 40},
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

// The chant's opening rises out of silence and ends on the very sample its loop starts with,
// since the loop follows it directly: the handover must be as smooth as the loop's own steps.
TEST(GeneratedSounds, TheChantIntroStartsInSilenceAndRunsIntoTheLoopWithoutAStep) {
  const auto intro = AudioTests::GeneratedSound("chant_intro.wav");
  const auto loop = AudioTests::GeneratedSound("chant_loop.wav");
  ASSERT_TRUE(intro && loop);
  const auto introChannels = AudioTests::ReadPcm16(AudioTests::ReadBytes(*intro));
  const auto loopChannels = AudioTests::ReadPcm16(AudioTests::ReadBytes(*loop));
  ASSERT_EQ(introChannels.size(), loopChannels.size());
  for (size_t c = 0; c < introChannels.size(); ++c) {
    const auto& head = introChannels[c];
    const auto& tail = loopChannels[c];
    EXPECT_LT(std::fabs(head.front()), 0.01f);
    float largestStep = 0;
    for (size_t i = 1; i < tail.size(); ++i) largestStep = std::max(largestStep, std::fabs(tail[i] - tail[i - 1]));
    EXPECT_LE(std::fabs(head.back() - tail.front()), largestStep);
    EXPECT_LT(Dbfs(*std::max_element(head.begin(), head.end())), kPeakLimitDbfs);
  }
}

}  // namespace
