// The list of backups ("_backups"), as a backup folder or the cloud hands it back.
#include <stdexcept>

#include "libs/cloud/CloudBackupInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  try {
    const auto list = Morvane::Cloud::CloudBackupInfo::ReadList(Fuzz::Text(data, size));
    volatile std::size_t total = 0;
    for (const auto& info : list) total = total + info.GetId().size() + info.GetDevice().size();
  } catch (const std::runtime_error&) {
    // An unreadable list is refused as a whole, and the service shows no backups.
  }
  return 0;
}
