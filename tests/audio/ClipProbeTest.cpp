/*
 * Feeds whole sound files, as bytes, to the probe that works out encoding, channels and length
 * without playing them. WAV input is built in memory from a shape, so each header field can be
 * bent by itself, while the Ogg tests need a generated file and are skipped when there is none. A
 * result carries either a format or, on rejection, an error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/audio/ClipFormat.h"
#include "tests/audio/SoundFiles.h"

namespace {

using AudioTests::MakeWav;
using AudioTests::WavShape;
using Engine::ClipProbe;

struct WavCase {
  const char* name;
  WavShape shape;
  double seconds;
  int channels;
};

TEST(ClipProbe, ReadsTheLengthOfWavFilesFromTheirHeaders) {
  // The expected length is frames divided by rate, with 44100 as the default rate: 11025 / 22050 =
  // 0.5 and 8820 / 44100 = 0.2. Format tag 3 means float samples, and 0xFFFE means the real format
  // stands in an extension of the format chunk.
  const WavCase cases[] = {
      {"mono 16-bit", {.frames = 44100}, 1.0, 1},
      {"stereo at 22 kHz", {.channels = 2, .rate = 22050, .frames = 11025}, 0.5, 2},
      {"32-bit float", {.formatTag = 3, .bits = 32, .frames = 4410}, 0.1, 1},
      {"extensible wrapper", {.formatTag = 0xFFFE, .channels = 2, .frames = 8820}, 0.2, 2},
      // An odd-sized chunk is padded; reading it unpadded would miss "fmt ".
      {"odd chunk before fmt", {.frames = 441, .leadingChunkBytes = 7}, 0.01, 1},
      // A cut-off download claims more data than it holds: the length is what is there.
      {"data chunk cut short", {.frames = 4410, .claimedDataBytes = 1'000'000}, 0.1, 1},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = MakeWav(c.shape);
    const auto inspection = ClipProbe::Inspect(bytes);
    ASSERT_TRUE(inspection.format) << inspection.error;
    EXPECT_EQ(inspection.format->encoding, Engine::ClipFormat::Encoding::Wav);
    EXPECT_EQ(inspection.format->channels, c.channels);
    EXPECT_DOUBLE_EQ(inspection.format->LengthSeconds(), c.seconds);
  }
}

TEST(ClipProbe, RejectsBytesThatAreNoPlayableSound) {
  const auto text = std::string("this is not a sound at all, only some words");
  std::vector<std::byte> words(text.size());
  for (size_t i = 0; i < text.size(); ++i) words[i] = static_cast<std::byte>(text[i]);

  auto noData = MakeWav({.frames = 10});
  // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36, so the cut falls just
  // before the data chunk.
  noData.resize(36);  // header and format chunk only
  auto headerOnly = MakeWav({});
  headerOnly.resize(12);
  auto dataFirst = MakeWav({.frames = 10});
  // Offset 12 holds the id of the first chunk. Overwriting "fmt " with "data" makes samples turn
  // up before any format is known.
  std::copy_n(reinterpret_cast<const std::byte*>("data"), 4, dataFirst.begin() + 12);

  const std::pair<const char*, std::vector<std::byte>> cases[] = {
      {"empty", {}},
      {"text", words},
      {"riff header only", headerOnly},
      {"no data chunk", noData},
      {"data before format", dataFirst},
      {"compressed samples", MakeWav({.formatTag = 2, .frames = 10})},
      {"zero channels", MakeWav({.channels = 0, .frames = 10})},
      {"zero rate", MakeWav({.rate = 0, .frames = 10})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto inspection = ClipProbe::Inspect(bytes);
    EXPECT_FALSE(inspection.format);
    EXPECT_FALSE(inspection.error.empty());
  }
}

class OggClip : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto path = AudioTests::GeneratedSound("ambient_home.ogg");
    // The skip also returns from SetUp(), so the missing path is not read, and the test body does
    // not run.
    if (!path) GTEST_SKIP() << "no Ogg sound was generated (oggenc missing)";
    bytes_ = AudioTests::ReadBytes(*path);
  }
  std::vector<std::byte> bytes_;
};

TEST_F(OggClip, LengthComesFromTheLastPageGranulePosition) {
  const auto inspection = ClipProbe::Inspect(bytes_);
  ASSERT_TRUE(inspection.format) << inspection.error;
  EXPECT_EQ(inspection.format->encoding, Engine::ClipFormat::Encoding::OggVorbis);
  EXPECT_EQ(inspection.format->sampleRate, 44100);
  EXPECT_EQ(inspection.format->channels, 2);
  // 32 seconds at 44100 frames each are 1411200 frames, compared exactly and not within a
  // tolerance.
  EXPECT_EQ(inspection.format->frames, 32 * 44100);
}

TEST_F(OggClip, ACutOffFileGivesTheLengthUpToItsLastWholePage) {
  auto cut = bytes_;
  // About half of 32 seconds remains. The bounds of 10 and 22 around 16 leave room for a bit rate
  // that varies over the file.
  cut.resize(cut.size() / 2 + 123);  // ends inside a page
  const auto inspection = ClipProbe::Inspect(cut);
  ASSERT_TRUE(inspection.format) << inspection.error;
  EXPECT_GT(inspection.format->LengthSeconds(), 10.0);
  EXPECT_LT(inspection.format->LengthSeconds(), 22.0);
}

TEST_F(OggClip, ADamagedFirstPageIsRejected) {
  auto damaged = bytes_;
  // XOR with a nonzero value always changes the byte. An Ogg page carries a checksum over its
  // content, which then no longer matches.
  damaged[40] ^= std::byte{0x5A};  // inside the identification header
  EXPECT_FALSE(ClipProbe::Inspect(damaged).format);

  auto notVorbis = bytes_;
  // The fixed part of an Ogg page header is 27 bytes long, so 26 stops one byte short of it.
  notVorbis.resize(26);  // a capture pattern but no whole page
  EXPECT_FALSE(ClipProbe::Inspect(notVorbis).format);
}

}  // namespace
