#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reactivex/Disposables.h"
#include "core/reactivex/Observable.h"
#include "libs/cloud/CloudBackupInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Backup {

// The backups: a button that makes one, and one row per backup, newest first ("backup_0" is the
// newest), each with restore and delete. A list that cannot be read is logged and stays empty.
class BackupView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Button* createBackupButton = nullptr;
  Engine::Node* backupsContainer = nullptr;
  Engine::Node* emptyText = nullptr;

  // Collaborators, set by the scene (tests set their own).
  std::function<Morvane::Reactivex::Observable<std::vector<Morvane::Cloud::CloudBackupInfo>>()>
      getBackups;
  std::function<Morvane::Reactivex::Observable<bool>()> create;
  std::function<Morvane::Reactivex::Observable<bool>(const std::string&)> restore;
  std::function<Morvane::Reactivex::Observable<bool>(const std::string&)> remove;
  std::function<void()> back;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void ShowList(const std::vector<Morvane::Cloud::CloudBackupInfo>& list);

  Morvane::Reactivex::Disposables work_;
};

}  // namespace Application::Core::View::Screens::Backup
