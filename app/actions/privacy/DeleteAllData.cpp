/*
 * Asks for consent through a dialog and, as a separate call, empties the data folder while the app
 * keeps running. The two are not linked here: the caller's callback decides what follows the
 * answer. Erasing swaps the shared store twice, to memory before the files go and to a new one
 * afterwards, so store calls in between still have somewhere to land.
 */
#include "app/actions/privacy/DeleteAllData.h"

#include <system_error>

#include "core/log/Log.h"
#include "core/reactivex/Error.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/preferences/MemoryPreferencesStore.h"

namespace Application::Core::Actions::Privacy {

using Morvane::Localizations::LocalizationService;
using Morvane::Storage::StorageService;

void DeleteAllData::Ask(std::function<void()> confirm) const {
  const std::string go = LocalizationService::GetText("delete_data_continue");
  Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("delete_data_title"),
                                              LocalizationService::GetText("delete_data_message"),
                                              go, LocalizationService::GetText("cancel"))
      .Subscribe(
          [go, confirm](const std::string& pressed) {
            // The dialog emits the text of the pressed button, so it is matched against the same
            // localised label. Other answers do nothing, and an empty callback is skipped.
            if (pressed == go && confirm) confirm();
          },
          [](const Morvane::Reactivex::Error&) {});
}

bool DeleteAllData::Erase() const {
  // The durable store is closed first (it holds the folder's lock and the open database).
  std::shared_ptr<Platform::PreferencesStore> previous =
      StorageService::Use(std::make_shared<Platform::MemoryPreferencesStore>());
  // Gives up the reference held here; while it lived, the old store would stay open during the
  // removal.
  previous.reset();
  // Without a folder, the swap to the new memory store is the whole erasure.
  if (!folder_) return true;
  bool removedAll = true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder_, error)) {
    std::error_code removeError;
    // Each entry has its own error code, so one that cannot be removed does not stop the rest.
    std::filesystem::remove_all(entry.path(), removeError);
    if (removeError) {
      Platform::Log::Error("could not remove " + entry.path().string() + ": " +
                           removeError.message());
      removedAll = false;
    }
  }
  if (error) {
    Platform::Log::Error("could not read the data folder " + folder_->string() + ": " +
                         error.message());
    removedAll = false;
  }
  try {
    StorageService::Use(open_(*folder_));
  } catch (const std::exception& failure) {
    // The app goes on in memory: nothing the person writes now is kept, which they are told.
    Platform::Log::Error(std::string("a fresh store could not be opened: ") + failure.what());
    return false;
  }
  return removedAll;
}

}  // namespace Application::Core::Actions::Privacy
