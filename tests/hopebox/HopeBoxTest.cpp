/*
 * Runs the hope box against real files in temporary folders and a list kept in memory. Adding an
 * item has two effects, a copied file in the box's folder and an entry in the stored "hope_box"
 * list, and the tests check that both happen or neither does. Sources live in a separate folder
 * from the box's data, so a test can delete or damage them without touching the copies. The last
 * test goes to the repository directly, for the stored format and for names that point outside the
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/domain/hopebox/HopeBox.h"
#include "libs/storage/StorageService.h"
#include "tests/hopebox/MediaFixtures.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Domain::HopeBox {
namespace {

namespace fs = std::filesystem;
namespace Media = TestSupport::Media;
using Morvane::Storage::StorageService;
using Problem = HopeBox::Problem;

// Gives each test an empty store, an empty box and an empty source folder.
class HopeBoxTest : public ::testing::Test {
 protected:
  fs::path Source(const std::string& name) const { return sources_.Path() / name; }

  // Every file in hope/ (not the cached small copies), hidden ones included.
  std::vector<std::string> CopiedFiles() const {
    std::vector<std::string> names;
    // The folder may not exist before the first file is added, and directory_iterator throws on a
    // missing one.
    if (!fs::exists(box_.Folder())) return names;
    for (const auto& entry : fs::directory_iterator(box_.Folder())) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Order matters: members are built from top to bottom, so the memory store is in place and data_
  // has a path before box_ is made from it. They go in reverse, so the box is gone before its
  // folder.
  TestSupport::ScopedMemoryStorage storage_;
  TestSupport::TemporaryFolder data_;
  TestSupport::TemporaryFolder sources_;
  HopeBox box_{data_.Path()};
};

TEST_F(HopeBoxTest, CopiesPicturesAndSoundsIntoTheFolderSoTheyOutliveTheOriginal) {
  Media::WritePicture(Source("beach.jpg"), "jpeg", 640, 480);
  Media::WritePicture(Source("sea.png"), "png", 64, 64);
  Media::WriteText(Source("wave.svg"),
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
  for (const char* format : {"wav", "ogg", "flac", "mp3"})
    Media::WriteSound(Source(std::string("song.") + format), format);

  for (const char* name : {"beach.jpg", "sea.png", "wave.svg"})
    EXPECT_EQ(box_.Add(HopeItem::kPicture, Source(name), name, 100), Problem::None) << name;
  for (const char* name : {"song.wav", "song.ogg", "song.flac", "song.mp3"})
    EXPECT_EQ(box_.Add(HopeItem::kSound, Source(name), name, 200), Problem::None) << name;
  // With the originals gone, every check below can only pass on the box's own copies.
  fs::remove_all(sources_.Path());

  const std::vector<HopeItem> items = box_.Items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].kind, "picture");
  EXPECT_EQ(items[0].caption, "beach.jpg");
  EXPECT_EQ(items[0].date, 100);
  EXPECT_TRUE(items[0].file.ends_with(".jpg")) << items[0].file;
  // Items keep the order they were added: three pictures at 0 to 2, then wav, ogg, flac and mp3 at
  // 3 to 6.
  EXPECT_TRUE(items[6].file.ends_with(".mp3")) << items[6].file;
  for (const HopeItem& item : items) EXPECT_TRUE(fs::is_regular_file(box_.PathOf(item)));
  EXPECT_EQ(CopiedFiles().size(), 7u);

  // The small copy is made once; the picture itself can go without harming the list.
  EXPECT_TRUE(box_.MakeThumbnail(items[0]));
  EXPECT_TRUE(fs::exists(box_.ThumbnailOf(items[0])));
  EXPECT_TRUE(box_.MakeScreenCopy(items[0]));
  // `items` was read before the removal, so items[0] still names the beach picture and its three
  // files can be looked for afterwards. Asking the box again would give the next picture.
  ASSERT_TRUE(box_.Remove(0));
  EXPECT_FALSE(fs::exists(box_.PathOf(items[0])));
  EXPECT_FALSE(fs::exists(box_.ThumbnailOf(items[0])));
  EXPECT_FALSE(fs::exists(box_.ScreenCopyOf(items[0])));
  EXPECT_EQ(box_.Items().size(), 6u);
}

TEST_F(HopeBoxTest, TurnsAwayBadFilesWithAReasonAndLeavesNothingBehind) {
  Media::WritePicture(Source("kept.png"), "png", 8, 8);
  ASSERT_EQ(box_.Add(HopeItem::kPicture, Source("kept.png"), "kept", 1), Problem::None);
  // One good item goes in first, so the checks at the end show that refused files leave an
  // existing list as it was, not merely that an empty one stays empty.
  const std::string stored = StorageService::GetString("hope_box", "");

  Media::WriteText(Source("notes.png"), "not a picture at all");
  Media::WritePicture(Source("cut.jpg"), "jpeg", 400, 300);
  // Half a JPEG still starts like a picture, so it must be reported as Damaged and not as
  // NotAPicture.
  Media::Cut(Source("cut.jpg"), fs::file_size(Source("cut.jpg")) / 2);
  Media::WriteText(Source("noise.mp3"), "this is no sound");
  fs::create_directory(Source("folder"));
  { std::ofstream big(Source("big.wav")); }
  // Growing the empty file sets its size one byte over the limit without the test having to write
  // all that data.
  fs::resize_file(Source("big.wav"), HopeBox::kMaxFileBytes + 1);
  const struct {
    const char* kind;
    fs::path path;
    Problem problem;
  } cases[] = {
      {HopeItem::kPicture, Source("notes.png"), Problem::NotAPicture},
      {HopeItem::kPicture, fs::path(HOPE_BOX_FIXTURES) / "200-megapixels.png",
       Problem::PictureTooLarge},
      {HopeItem::kPicture, Source("cut.jpg"), Problem::Damaged},
      {HopeItem::kSound, Source("noise.mp3"), Problem::NotASound},
      {HopeItem::kPicture, Source("folder"), Problem::NotAFile},
      {HopeItem::kSound, "/dev/zero", Problem::NotAFile},
      {HopeItem::kPicture, Source("gone.png"), Problem::Missing},
      {HopeItem::kSound, Source("big.wav"), Problem::TooBig},
  };
  // /dev/zero is among the cases because it exists but is no regular file, and reading it to the
  // end would never finish.
  for (const auto& entry : cases) {
    EXPECT_EQ(box_.Add(entry.kind, entry.path, "x", 2), entry.problem) << entry.path;
  }
  // Hidden files are counted too, so a half-made copy left by a refused file would make this more
  // than 1.
  EXPECT_EQ(CopiedFiles().size(), 1u);
  EXPECT_EQ(StorageService::GetString("hope_box", ""), stored);
}

TEST_F(HopeBoxTest, HoldsAtMostAHundredItems) {
  // Messages have no file but use up places like the rest, so a hundred of them fill the box for
  // pictures as well.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(box_.AddMessage("you matter", i), Problem::None);
  Media::WritePicture(Source("one.png"), "png", 8, 8);
  EXPECT_EQ(box_.Add(HopeItem::kPicture, Source("one.png"), "one", 1), Problem::Full);
  EXPECT_EQ(box_.AddMessage("and more", 1), Problem::Full);
  EXPECT_TRUE(CopiedFiles().empty());
}

TEST_F(HopeBoxTest, AFileWhoseItemCannotBeStoredIsRemovedAgain) {
  Media::WritePicture(Source("sea.png"), "png", 8, 8);
  // The source is a good picture and the failure comes from the store alone, so the copy in the
  // folder has to be taken back when the list cannot be saved.
  storage_->FailWrites(Platform::WriteFailure::NoSpace);
  EXPECT_EQ(box_.Add(HopeItem::kPicture, Source("sea.png"), "sea", 1), Problem::NoSpace);
  EXPECT_TRUE(CopiedFiles().empty());
  // Writes work again before the list is read, to show that the failed item did not get into it.
  storage_->FailWrites(Platform::WriteFailure::None);
  EXPECT_TRUE(box_.Items().empty());
}

TEST_F(HopeBoxTest, KeepsAVoiceMessageAndClearsLeftoversOfACrash) {
  const std::vector<std::byte> wav(64, std::byte{1});
  ASSERT_EQ(box_.AddVoice(wav, "My voice, 15 March", 5), Problem::None);
  EXPECT_EQ(box_.Items().at(0).kind, "voice");
  // A hidden name ending in .part stands for a copy cut short. The folder is there to write into
  // because AddVoice has just stored a file in it.
  std::ofstream(box_.Folder() / ".1-abc.png.part") << "half";
  box_.RemoveLeftovers();
  // The one file left is the voice message, which the clean-up must not touch.
  EXPECT_EQ(CopiedFiles().size(), 1u);
}

TEST(HopeBoxRepository, StoresCompactJsonAndRefusesNamesOutsideTheFolder) {
  TestSupport::ScopedMemoryStorage storage;
  ASSERT_TRUE(HopeBoxRepository().SaveAll({{"message", "", "You are loved", 7}}));
  // Compared as exact text, so a change in key order, spacing or the empty `file` of a message
  // shows up here.
  EXPECT_EQ(StorageService::GetString("hope_box", ""),
            R"([{"kind":"message","file":"","caption":"You are loved","date":7}])");
  StorageService::SaveString("hope_box", R"([{"kind":"picture","file":"../prefs.sqlite3"}])");
  // A name that climbs out with ../ makes the whole read fail, and the stored text is then found
  // under a second key instead of being lost.
  EXPECT_FALSE(HopeBoxRepository().TryGetAll().has_value());
  EXPECT_TRUE(StorageService::Has("hope_box.unreadable"));
}

}  // namespace
}  // namespace Application::Core::Domain::HopeBox
