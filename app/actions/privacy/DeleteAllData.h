#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/reactivex/Observable.h"
#include "platform/preferences/PreferencesStore.h"

namespace Application::Core::Actions::Privacy {

// Removes everything the app keeps on this device: the store is closed, every file of the data
// folder removed, and a fresh, empty store opened in its place, so the app goes on as on a first
// start. Nothing is left to recover from the folder; backups kept elsewhere are not touched.
class DeleteAllData {
 public:
  using OpenStore =
      std::function<std::shared_ptr<Platform::PreferencesStore>(const std::filesystem::path&)>;

  // `folder` is the data folder (nothing when the store lives in memory).
  DeleteAllData(std::optional<std::filesystem::path> folder, OpenStore open)
      : folder_(std::move(folder)), open_(std::move(open)) {}

  // The first of the two questions; when the person goes on, `confirm` runs (it opens the screen
  // where they type the word that deletes).
  void Ask(std::function<void()> confirm) const;
  // Erases at once; false when some file could not be removed (the reason is logged). A fresh
  // store is in place either way.
  bool Erase() const;

 private:
  std::optional<std::filesystem::path> folder_;
  OpenStore open_;
};

}  // namespace Application::Core::Actions::Privacy
