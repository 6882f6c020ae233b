// "hope_box", the list of pictures, sounds and messages, read the way the hope box screen reads
// it; no file name may lead outside hope/, and what reads must save and read back the same.
#include <cstdlib>

#include "app/domain/hopebox/HopeBox.h"
#include "app/domain/hopebox/HopeBoxRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace HopeBoxes = Application::Core::Domain::HopeBox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(HopeBoxes::HopeBoxRepository::StorageKey, Fuzz::Text(data, size));
  const HopeBoxes::HopeBoxRepository repository;
  const auto items = repository.TryGetAll();
  if (!items) return 0;
  // Only paths are built here: the box is never asked to touch a file.
  const HopeBoxes::HopeBox box("/nonexistent-tidewell-data");
  for (const HopeBoxes::HopeItem& item : *items) {
    if (item.kind.empty()) std::abort();
    if (!item.HasFile()) continue;
    if (box.PathOf(item).parent_path() != box.Folder()) std::abort();
    if (box.ThumbnailOf(item).parent_path() != box.Folder() / "thumbnails") std::abort();
    if (box.ScreenCopyOf(item).parent_path() != box.Folder() / "thumbnails") std::abort();
  }
  if (!repository.SaveAll(*items)) return 0;
  if (repository.TryGetAll() != items) std::abort();
  return 0;
}
