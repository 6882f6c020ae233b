/*
 * Wires the backup buttons to the function members that the scene or a test fills in, and adds one
 * row per listed backup. Button subscriptions are handed to OwnWhileShown, while the requests they
 * start go into work_, which OnDestroy disposes. The function members may be empty, so each is
 * tested before it is called.
 */
#include "app/screens/backup/BackupView.h"

#include <stdexcept>

#include "app/screens/backup/BackupInfoView.h"
#include "core/log/Log.h"
#include "core/reactivex/Error.h"

namespace Application::Core::View::Screens::Backup {

using Morvane::Reactivex::Error;

void BackupView::OnCreate() {
  if (!backButton || !createBackupButton || !backupsContainer || !emptyText) {
    throw std::logic_error("BackupView is missing a layout field");
  }
  for (const auto& child : backupsContainer->Children()) child->Destroy();
}

void BackupView::OnShow() {
  OwnWhileShown(backButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(createBackupButton->OnClick().Subscribe([this] {
    if (create) work_.Add(create().Subscribe(nullptr, [](const Error&) {}));
  }));
  // Hidden until the answer arrives, so the line for no backups does not show while the list is
  // still loading.
  emptyText->SetActive(false);
  if (!getBackups) return;
  work_.Add(getBackups().Subscribe(
      [this](const std::vector<Morvane::Cloud::CloudBackupInfo>& list) { ShowList(list); },
      [this](const Error& error) {
        Platform::Log::Warning("the backups could not be listed: " + error.message);
        // An empty list takes the normal path, which adds no rows and turns emptyText on.
        ShowList({});
      }));
}

void BackupView::ShowList(const std::vector<Morvane::Cloud::CloudBackupInfo>& list) {
  emptyText->SetActive(list.empty());
  for (std::size_t i = 0; i < list.size(); ++i) {
    BackupInfoView& row = BackupInfoView::Build(*backupsContainer, "backup_" + std::to_string(i));
    row.Show(list[i]);
    row.restore = [this](const std::string& id) {
      if (restore) work_.Add(restore(id).Subscribe(nullptr, [](const Error&) {}));
    };
    row.remove = [this](const std::string& id) {
      if (remove) work_.Add(remove(id).Subscribe(nullptr, [](const Error&) {}));
    };
  }
}

void BackupView::OnDestroy() { work_.Dispose(); }

}  // namespace Application::Core::View::Screens::Backup
