/*
 * Brings pictures, sounds, recordings and messages into a folder on disk and a stored list, and
 * takes them out again. An addition that brings a file passes the item limit, gets a fresh name,
 * is written to a part file and renamed, and only then enters the list, so a listed file is
 * already complete on disk. Removal runs the other way round: the list is saved first and the
 * files go after it. The copies under `thumbnails/` are derived from the stored picture and can be
 * made again.
 */
#include "app/domain/hopebox/HopeBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "core/log/Log.h"
#include "libs/storage/StorageService.h"
#include "platform/media/PictureFile.h"
#include "platform/media/SoundFile.h"

namespace Application::Core::Domain::HopeBox {
namespace {

namespace fs = std::filesystem;

// RemoveLeftovers finds unfinished files by this ending and has its length, five characters,
// written into a check, so the two change together.
constexpr const char* kPartSuffix = ".part";

// A full disk and a used-up quota (EDQUOT) both count as NoSpace.
HopeBox::Problem FromErrno(int error) {
  return error == ENOSPC || error == EDQUOT ? HopeBox::Problem::NoSpace : HopeBox::Problem::Failed;
}

// Writes all of `size` bytes or says why not.
int WriteAll(int fd, const char* data, size_t size) {
  // write() may take fewer bytes than it was given: of 100 bytes with 60 taken, `data` moves on by
  // 60 and the next round offers the remaining 40.
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are offered
      // again.
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

}  // namespace

HopeBox::HopeBox(fs::path dataFolder) : folder_(std::move(dataFolder) / "hope") {}

// The suffix goes after the whole stored name, so "a.jpg" gives "a.jpg.png" and items that differ
// only in extension never share a copy.
fs::path HopeBox::ThumbnailOf(const HopeItem& item) const {
  return folder_ / "thumbnails" / (item.file + ".png");
}

fs::path HopeBox::ScreenCopyOf(const HopeItem& item) const {
  return folder_ / "thumbnails" / (item.file + ".screen.png");
}

bool HopeBox::MakeThumbnail(const HopeItem& item) const {
  return MakeCopy(item, ThumbnailOf(item), kThumbnailSide, true);
}

bool HopeBox::MakeScreenCopy(const HopeItem& item) const {
  return MakeCopy(item, ScreenCopyOf(item), kScreenSide, false);
}

bool HopeBox::MakeCopy(const HopeItem& item, const fs::path& target, int side, bool square) const {
  if (item.kind != HopeItem::kPicture || !item.HasFile()) return false;
  std::error_code error;
  // An existing target is taken as finished without opening it, because it gets its name only
  // through the rename below.
  if (fs::exists(target, error)) return true;
  fs::create_directories(target.parent_path(), error);
  // Two workers may make the same copy at once; each writes its own part file.
  static std::atomic<unsigned> parts{0};
  // The third copy made by process 812 could be "a.jpg.png.812-3.part". It lies beside its target,
  // so the rename stays within one folder.
  const fs::path part = target.string() + "." + std::to_string(::getpid()) + "-" +
                        std::to_string(++parts) + kPartSuffix;
  const bool written = square ? Platform::PictureFile::WriteSquarePng(PathOf(item), part, side)
                              : Platform::PictureFile::WriteScaledPng(PathOf(item), part, side);
  if (!written) {
    fs::remove(part, error);
    return false;
  }
  // When another worker was faster, this replaces its copy in one step, and a reader sees one
  // whole file or the other.
  fs::rename(part, target, error);
  return !error;
}

// Runs before anything is copied. `extension` follows the format the inspection reports, not the
// source's own name, and is set only once the content has been accepted.
HopeBox::Problem HopeBox::Check(const std::string& kind, const fs::path& source,
                                std::string& extension) const {
  std::error_code error;
  // The file itself, following a link the way opening it would.
  const fs::file_status status = fs::status(source, error);
  // A path that cannot be examined, such as one behind a closed folder, counts as Missing too.
  if (error || status.type() == fs::file_type::not_found) return Problem::Missing;
  if (status.type() != fs::file_type::regular) return Problem::NotAFile;
  const uintmax_t size = fs::file_size(source, error);
  if (error) return Problem::Missing;
  // Exactly 52,428,800 bytes still pass; one more is TooBig.
  if (size > kMaxFileBytes) return Problem::TooBig;
  if (kind == HopeItem::kPicture) {
    const Platform::PictureCheck check = Platform::PictureFile::Inspect(source);
    switch (check.problem) {
      case Platform::PictureCheck::Problem::None: break;
      case Platform::PictureCheck::Problem::NotAPicture: return Problem::NotAPicture;
      case Platform::PictureCheck::Problem::TooLarge: return Problem::PictureTooLarge;
      case Platform::PictureCheck::Problem::Damaged: return Problem::Damaged;
    }
    extension = check.format == "jpeg" ? ".jpg" : "." + check.format;
  } else {
    const Platform::SoundCheck check = Platform::SoundFile::Inspect(source);
    if (check.format.empty()) return Problem::NotASound;
    extension = "." + check.format;
  }
  // Spares a copy that is bound to fail. When the free space cannot be asked, the addition goes on
  // and a full disk shows up as a write error in CopyIn. `folder_` has to exist by now, which Add
  // sees to.
  const fs::space_info space = fs::space(folder_, error);
  if (!error && space.available < size) return Problem::NoSpace;
  return Problem::None;
}

// Joins the date and 24 random bits as six hex digits: 1767225600 and 0xab12 give
// "1767225600-00ab12.jpg". The random part keeps items added in the same second apart.
std::string HopeBox::NewName(int64_t date, const std::string& extension) const {
  static std::mt19937_64 random{std::random_device{}()};
  for (;;) {
    char name[64];
    std::snprintf(name, sizeof name, "%lld-%06llx%s", static_cast<long long>(date),
                  static_cast<unsigned long long>(random() & 0xFFFFFF), extension.c_str());
    std::error_code error;
    if (!fs::exists(folder_ / name, error)) return name;
  }
}

HopeBox::Problem HopeBox::WriteIn(std::span<const std::byte> bytes, const std::string& name) const {
  const fs::path part = folder_ / ("." + name + kPartSuffix);
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return FromErrno(errno);
  int failure = WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Flushed before the rename, so the final name does not come to stand for content that had not
  // reached the disk.
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  // The descriptor is closed on every path, but an error here counts only when nothing failed
  // earlier, so the first cause is the one reported.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  std::error_code error;
  if (failure == 0) fs::rename(part, folder_ / name, error);
  if (failure != 0 || error) {
    fs::remove(part, error);
    // `error` was overwritten by the removal, so the choice rests on `failure`; when that is 0,
    // the rename was what failed.
    return failure != 0 ? FromErrno(failure) : Problem::Failed;
  }
  return Problem::None;
}

HopeBox::Problem HopeBox::CopyIn(const fs::path& source, const std::string& name) const {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno == ENOENT ? Problem::Missing : Problem::Failed;
  struct stat info {};
  // Checked again on what was opened: the path may have changed since the first look.
  if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(in);
    return Problem::NotAFile;
  }
  const fs::path part = folder_ / ("." + name + kPartSuffix);
  const int out = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) {
    const Problem problem = FromErrno(errno);
    ::close(in);
    return problem;
  }
  Problem problem = Problem::None;
  // Counts the bytes really read. The source may grow or shrink after its size was taken, so both
  // the limit and the final comparison use this count.
  uintmax_t copied = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t read = ::read(in, buffer, sizeof buffer);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      problem = Problem::Missing;
      break;
    }
    if (read == 0) break;
    copied += static_cast<uintmax_t>(read);
    if (copied > kMaxFileBytes) {
      problem = Problem::TooBig;
      break;
    }
    if (const int failure = WriteAll(out, buffer, static_cast<size_t>(read)); failure != 0) {
      problem = FromErrno(failure);
      break;
    }
  }
  // A file cut short while it was copied (its writer still at work, or gone) is not kept.
  if (problem == Problem::None && copied != static_cast<uintmax_t>(info.st_size))
    problem = Problem::Damaged;
  if (problem == Problem::None && ::fsync(out) != 0) problem = FromErrno(errno);
  if (::close(out) != 0 && problem == Problem::None) problem = FromErrno(errno);
  ::close(in);
  std::error_code error;
  if (problem == Problem::None) {
    fs::rename(part, folder_ / name, error);
    if (error) problem = Problem::Failed;
  }
  // Reached after every failure in the loop, the flush, the close or the rename, so no part file
  // stays behind.
  if (problem != Problem::None) fs::remove(part, error);
  return problem;
}

HopeBox::Problem HopeBox::Store(HopeItem item) {
  std::optional<std::vector<HopeItem>> items = repository_.TryGetAll();
  // An unreadable list was kept aside; the new one starts from the item being added.
  std::vector<HopeItem> list = items.value_or(std::vector<HopeItem>{});
  // Add and AddVoice ask this earlier to spare the copying; for AddMessage this is the only check.
  if (list.size() >= kMaxItems) return Problem::Full;
  list.push_back(std::move(item));
  if (repository_.SaveAll(list)) return Problem::None;
  return Morvane::Storage::StorageService::LastWriteFailure() == Platform::WriteFailure::NoSpace
             ? Problem::NoSpace
             : Problem::Failed;
}

HopeBox::Problem HopeBox::Add(const std::string& kind, const fs::path& source,
                              const std::string& caption, int64_t date) {
  if (repository_.GetAll().size() >= kMaxItems) return Problem::Full;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return FromErrno(error.value());
  std::string extension;
  if (const Problem problem = Check(kind, source, extension); problem != Problem::None)
    return problem;
  const std::string name = NewName(date, extension);
  if (const Problem problem = CopyIn(source, name); problem != Problem::None) return problem;
  const Problem stored = Store({kind, name, caption, date});
  // Without an entry in the list the new file could not be shown or removed through the box, so it
  // goes again.
  if (stored != Problem::None) fs::remove(folder_ / name, error);
  return stored;
}

HopeBox::Problem HopeBox::AddMessage(const std::string& text, int64_t date) {
  // An empty message is refused before the list is read.
  if (text.empty()) return Problem::Failed;
  return Store({HopeItem::kMessage, "", text, date});
}

// Takes bytes already in memory, so there is no source to check; they are stored as they come
// under ".wav".
HopeBox::Problem HopeBox::AddVoice(std::span<const std::byte> wav, const std::string& caption,
                                   int64_t date) {
  if (repository_.GetAll().size() >= kMaxItems) return Problem::Full;
  if (wav.size() > kMaxFileBytes) return Problem::TooBig;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return FromErrno(error.value());
  const std::string name = NewName(date, ".wav");
  if (const Problem problem = WriteIn(wav, name); problem != Problem::None) return problem;
  const Problem stored = Store({HopeItem::kVoice, name, caption, date});
  if (stored != Problem::None) fs::remove(folder_ / name, error);
  return stored;
}

bool HopeBox::Remove(size_t index) {
  std::vector<HopeItem> items = repository_.GetAll();
  // An index past the end leaves nothing to remove and counts as success.
  if (index >= items.size()) return true;
  // Copied out, because erase moves the later items down and a reference would then name the next
  // one.
  const HopeItem item = items[index];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  // Saved before any file is deleted: in the other order, a failed save would leave an entry whose
  // file is gone.
  if (!repository_.SaveAll(items)) return false;
  if (item.HasFile()) {
    std::error_code error;
    fs::remove(PathOf(item), error);
    fs::remove(ThumbnailOf(item), error);
    fs::remove(ScreenCopyOf(item), error);
  }
  return true;
}

void HopeBox::RemoveLeftovers() const {
  std::error_code error;
  for (const fs::path& folder : {folder_, folder_ / "thumbnails"}) {
    // A folder that does not exist sets `error`, and the loop is passed over.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.size() > 5 && name.ends_with(kPartSuffix)) fs::remove(it->path(), error);
    }
  }
}

}  // namespace Application::Core::Domain::HopeBox
