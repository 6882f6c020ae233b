#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "libs/cloud/CloudBackupData.h"
#include "libs/cloud/CloudBackupInfo.h"
#include "libs/cloud/CloudStorage.h"

namespace Morvane::Cloud {

// The backup library's front. The list ("_backups") and each backup's values ("_backups_" + id)
// are separate documents; creating writes the values before listing them, deleting removes the
// values before unlisting them, so a failure between the two steps never lists a backup that
// restores something half. Creations and deletions wait for one another, so two quick taps never
// lose a change to the list. Every stream is cold: its work starts when subscribed.
class CloudBackupService {
 public:
  using Keys = std::vector<std::pair<std::string, CloudStorageType>>;

  static constexpr const char* kListKey = "_backups";
  static constexpr const char* kDataPrefix = "_backups_";
  // Larger documents are not read at all: no backup of this app comes near it.
  static constexpr std::size_t kMaxDocumentBytes = 32u << 20;

  // Installs the storage and the device's name; until then the local variant is used.
  static void Use(std::shared_ptr<CloudStorageService> storage,
                  std::function<std::string()> deviceName);

  static Reactivex::Observable<Reactivex::Unit> Create(const Keys& keys);
  // Newest first; an unreadable list reads as empty (and is logged).
  static Reactivex::Observable<std::vector<CloudBackupInfo>> GetAll();
  // Writes back only the records whose key is in `allowedKeys`; the others are skipped and
  // logged. The whole backup is read and checked before the first write, so an unreadable one
  // changes nothing on the device and fails.
  static Reactivex::Observable<Reactivex::Unit> Restore(const std::string& id,
                                                        const std::set<std::string>& allowedKeys);
  static Reactivex::Observable<Reactivex::Unit> Delete(const std::string& id);

  // A new id: 32 lower-case hexadecimal digits from the secure generator.
  static std::string NewId();
  // For tests: back to the local variant, with no queued work.
  static void Reset();
};

}  // namespace Morvane::Cloud
