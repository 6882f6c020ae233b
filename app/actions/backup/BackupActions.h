#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "libs/cloud/CloudBackupInfo.h"
#include "libs/cloud/CloudBackupService.h"

namespace Application::Core::Actions::Backup {

// What a backup carries, and the only keys a restore may write: the check-ins, the person's own
// learnings and the recovery address. The passcode, the lock and the settings stay on the device.
struct BackupKeys {
  static const Morvane::Cloud::CloudBackupService::Keys& Carried();
  static const std::set<std::string>& Restorable();
};

// Makes a backup and says how it went in a dialog; after a success the backup screen opens again
// (`reopen`) so its list shows the new one.
class CreateBackup {
 public:
  explicit CreateBackup(std::function<void()> reopen) : reopen_(std::move(reopen)) {}
  Morvane::Reactivex::Observable<bool> Execute();

 private:
  std::function<void()> reopen_;
};

// Restores one backup over the three values and says how it went; there is no navigation.
class RestoreBackup {
 public:
  Morvane::Reactivex::Observable<bool> Execute(const std::string& id);
};

// Deletes one backup and says how it went; after a success the backup screen opens again.
class DeleteBackup {
 public:
  explicit DeleteBackup(std::function<void()> reopen) : reopen_(std::move(reopen)) {}
  Morvane::Reactivex::Observable<bool> Execute(const std::string& id);

 private:
  std::function<void()> reopen_;
};

// The backups, newest first.
class GetBackups {
 public:
  Morvane::Reactivex::Observable<std::vector<Morvane::Cloud::CloudBackupInfo>> Execute();
};

}  // namespace Application::Core::Actions::Backup
