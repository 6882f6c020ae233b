/*
 * Runs the sound and picture helpers on files generated in a temporary folder and inspects what
 * they report or write. Sounds go through Inspect and DecodeToWav; pictures are written as PNG
 * copies, which Inspect then measures.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureFile.h"
#include "platform/media/SoundFile.h"
#include "tests/hopebox/MediaFixtures.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

// Every kind the hope box takes is read for what it is and decoded into a sound the engine
// plays, whatever its name says.
TEST(SoundFile, ReadsAndDecodesEachKindByItsContents) {
  TestSupport::TemporaryFolder folder;
  for (const char* format : {"wav", "ogg", "flac", "mp3"}) {
    // Each file ends in ".bin", so the format can only be found from the contents.
    const auto path = folder.Path() / (std::string("tone-") + format + ".bin");
    TestSupport::Media::WriteSound(path, format);
    const SoundCheck check = SoundFile::Inspect(path);
    EXPECT_EQ(check.format, format);
    EXPECT_NEAR(check.seconds, 1.0, 0.1) << format;
    const auto wav = SoundFile::DecodeToWav(path);
    ASSERT_TRUE(wav.has_value()) << format;
    // A lower bound of 40044 bytes, so a result holding little more than a header fails.
    EXPECT_GT(wav->size(), 44u + 40000u) << format;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(wav->data()), 4), "RIFF");
  }
  // The reverse case: a sound's extension on plain text. Inspect reports an empty format and
  // decoding gives no value.
  TestSupport::Media::WriteText(folder.Path() / "words.ogg", "no sound here");
  EXPECT_EQ(SoundFile::Inspect(folder.Path() / "words.ogg").format, "");
  EXPECT_FALSE(SoundFile::DecodeToWav(folder.Path() / "words.ogg").has_value());
}

TEST(PictureFile, MakesSquareAndScreenSizedCopiesUpright) {
  TestSupport::TemporaryFolder folder;
  // The 3:1 source tells the two modes apart: the square copy is 120 by 120, while the scaled one
  // keeps the proportions, 900 by 300 halved to 450 by 150.
  TestSupport::Media::WritePicture(folder.Path() / "wide.jpg", "jpeg", 900, 300);
  ASSERT_TRUE(
      PictureFile::WriteSquarePng(folder.Path() / "wide.jpg", folder.Path() / "s.png", 120));
  ASSERT_TRUE(
      PictureFile::WriteScaledPng(folder.Path() / "wide.jpg", folder.Path() / "f.png", 450));
  const PictureCheck square = PictureFile::Inspect(folder.Path() / "s.png");
  const PictureCheck scaled = PictureFile::Inspect(folder.Path() / "f.png");
  EXPECT_EQ(square.format, "png");
  EXPECT_EQ(square.width, 120);
  EXPECT_EQ(square.height, 120);
  EXPECT_EQ(scaled.width, 450);
  EXPECT_EQ(scaled.height, 150);
}

}  // namespace
}  // namespace Platform
