// One backup's values ("_backups_" + id): the records a restore would write back.
#include <stdexcept>

#include "libs/cloud/CloudBackupData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  try {
    const auto records = Morvane::Cloud::CloudBackupData::ReadList(Fuzz::Text(data, size));
    for (const auto& record : records) {
      if (record.GetValueType() == Morvane::Cloud::CloudStorageType::String)
        (void)record.GetValueString();
    }
    // What was read writes and reads back as many records.
    if (Morvane::Cloud::CloudBackupData::ReadList(
            Morvane::Cloud::CloudBackupData::WriteList(records))
            .size() != records.size())
      __builtin_trap();
  } catch (const std::runtime_error&) {
    // A damaged backup is refused before anything is written.
  }
  return 0;
}
