/*
 * Wraps the cloud library's create, restore and delete calls so that each yields a bool and tells
 * the person the outcome. All three go through Report, which turns the library's stream into one
 * value and a failure into false. Create and delete hand it their reopen callback, which runs once
 * the success dialog is closed. The listing is passed on as the library gives it.
 */
#include "app/actions/backup/BackupActions.h"

#include "core/log/Log.h"
#include "core/reactivex/Error.h"
#include "core/reactivex/Observables.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Actions::Backup {
namespace {

using Morvane::Cloud::CloudBackupService;
using Morvane::Cloud::CloudStorageType;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Error;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

// Shows the outcome in a one-button dialog; `closed` runs when the person closes it.
void Tell(const char* title, const char* message, std::function<void()> closed = nullptr) {
  Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText(title),
                                              LocalizationService::GetText(message),
                                              LocalizationService::GetText("close"))
      .Subscribe(
          [closed](Unit) {
            // A nullptr arrives as an empty std::function, and calling one would throw.
            if (closed) closed();
          },
          [](const Error&) {});
}

// Maps the library's stream to whether it worked, telling the person either way.
Observable<bool> Report(const Observable<Unit>& work, const char* title, const char* ok,
                        const char* fail, std::function<void()> afterOk) {
  // The library's own values are dropped and one unit is appended after completion, so a success
  // gives a single true however many values the work emitted. An error skips the appended unit and
  // goes to Catch. The texts are captured as raw pointers, so callers must pass strings that
  // outlive the stream, such as literals.
  return work.IgnoreElements()
      .Concat(Morvane::Reactivex::Observables::ReturnUnit())
      .Map([title, ok, afterOk](Unit) {
        Tell(title, ok, afterOk);
        return true;
      })
      .Catch([title, fail](const Error& error) {
        Tell(title, fail);
        Platform::Log::Warning(std::string(title) + " failed: " + error.message);
        // The error stops here: subscribers see a normal completion and have to test the value.
        return Morvane::Reactivex::Observables::Return(false);
      });
}

}  // namespace

// Keep the ids in step with Restorable: a key listed here alone would be saved but not allowed
// back.
const CloudBackupService::Keys& BackupKeys::Carried() {
  static const CloudBackupService::Keys keys = {{"daily_tracks", CloudStorageType::String},
                                                {"own_learnings", CloudStorageType::String},
                                                {"passcode_email", CloudStorageType::String}};
  return keys;
}

const std::set<std::string>& BackupKeys::Restorable() {
  static const std::set<std::string> keys = {"daily_tracks", "own_learnings", "passcode_email"};
  return keys;
}

// The callback is copied into the stream's handlers, so this object may go away before the stream
// ends.
Observable<bool> CreateBackup::Execute() {
  return Report(CloudBackupService::Create(BackupKeys::Carried()), "create_backup",
                "backup_created_ok", "backup_created_fail", reopen_);
}

Observable<bool> RestoreBackup::Execute(const std::string& id) {
  return Report(CloudBackupService::Restore(id, BackupKeys::Restorable()), "restore_backup",
                "backup_restored_ok", "backup_restored_fail", nullptr);
}

Observable<bool> DeleteBackup::Execute(const std::string& id) {
  return Report(CloudBackupService::Delete(id), "delete_backup", "backup_deleted_ok",
                "backup_deleted_fail", reopen_);
}

Observable<std::vector<Morvane::Cloud::CloudBackupInfo>> GetBackups::Execute() {
  return CloudBackupService::GetAll();
}

}  // namespace Application::Core::Actions::Backup
