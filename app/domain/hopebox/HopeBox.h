#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/domain/hopebox/HopeBoxRepository.h"
#include "app/domain/hopebox/HopeItem.h"

namespace Application::Core::Domain::HopeBox {

// The hope box's files and list together: bringing a picture or a sound in (checked first,
// then copied into `hope/` so it stays when the original moves), keeping a written or recorded
// message, and taking an item out with its copy.
//
// Every change leaves either the old state or the new one, never half of one: a file is copied
// to a hidden temporary name, flushed and only then renamed into place, and a copy whose item
// could not be stored is removed again. What is already in the box is never touched by a
// failing addition.
class HopeBox {
 public:
  static constexpr size_t kMaxItems = 100;
  static constexpr uintmax_t kMaxFileBytes = 50u * 1024 * 1024;
  static constexpr int kThumbnailSide = 320;
  static constexpr int kScreenSide = 1920;

  enum class Problem {
    None,
    Full,
    Missing,
    NotAFile,
    TooBig,
    NotAPicture,
    PictureTooLarge,
    Damaged,
    NotASound,
    NoSpace,
    Failed
  };

  // `dataFolder` is the app's data folder; the files live in its `hope/`.
  explicit HopeBox(std::filesystem::path dataFolder);

  std::filesystem::path Folder() const { return folder_; }
  std::filesystem::path PathOf(const HopeItem& item) const { return folder_ / item.file; }
  // Where the picture's small square copy for the grid is cached (made once, by
  // MakeThumbnail).
  std::filesystem::path ThumbnailOf(const HopeItem& item) const;
  // Makes the small copy unless it is already there; false when the picture cannot be read.
  // Safe on a worker thread: it touches only files.
  bool MakeThumbnail(const HopeItem& item) const;
  // A copy sized for the full screen, for pictures the engine cannot draw as they are (JPEG)
  // or that are far larger than the screen; made once like the thumbnail.
  std::filesystem::path ScreenCopyOf(const HopeItem& item) const;
  bool MakeScreenCopy(const HopeItem& item) const;

  std::vector<HopeItem> Items() const { return repository_.GetAll(); }

  // `kind` is HopeItem::kPicture or kSound; `source` is the file the person chose.
  Problem Add(const std::string& kind, const std::filesystem::path& source,
              const std::string& caption, int64_t date);
  Problem AddMessage(const std::string& text, int64_t date);
  Problem AddVoice(std::span<const std::byte> wav, const std::string& caption, int64_t date);
  // Removes the item at `index` and its copy; false when the list could not be stored (then
  // the copy stays too).
  bool Remove(size_t index);
  // Temporary files a crash may have left behind.
  void RemoveLeftovers() const;

 private:
  Problem Check(const std::string& kind, const std::filesystem::path& source,
                std::string& extension) const;
  Problem CopyIn(const std::filesystem::path& source, const std::string& name) const;
  Problem WriteIn(std::span<const std::byte> bytes, const std::string& name) const;
  Problem Store(HopeItem item);
  bool MakeCopy(const HopeItem& item, const std::filesystem::path& target, int side,
                bool square) const;
  std::string NewName(int64_t date, const std::string& extension) const;

  std::filesystem::path folder_;
  HopeBoxRepository repository_;
};

}  // namespace Application::Core::Domain::HopeBox
