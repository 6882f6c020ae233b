#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/reactivex/Observable.h"

namespace Application::Core::Actions::Privacy {

// Writes everything the person keeps in the app into one readable JSON file in their documents
// folder ("Tidewell export YYYY-MM-DD HH.MM.SS.json") and says where. It takes the stored
// documents by name, never by "everything in the store", so the passcode, the recovery code and
// any secret can never be in it; a copy kept aside because it could not be read comes along.
// The hope box's pictures and sounds are copied beside it, into a folder of the same name with
// " hope" at the end.
class ExportData {
 public:
  // The stored documents a person wrote or chose, in the order they appear in the file.
  static const std::vector<std::string>& Keys();

  explicit ExportData(std::filesystem::path folder,
                      std::optional<std::filesystem::path> dataFolder = std::nullopt)
      : folder_(std::move(folder)), dataFolder_(std::move(dataFolder)) {}

  // The file written, or nothing when it could not be (the reason is logged).
  std::optional<std::filesystem::path> Write() const;
  // Writes and tells the person in a dialog; emits whether it worked.
  Morvane::Reactivex::Observable<bool> Execute() const;

  // $XDG_DOCUMENTS_DIR, else the documents folder of ~/.config/user-dirs.dirs, else ~/Documents;
  // then "Tidewell" inside it.
  static std::filesystem::path DocumentsFolder();
  // The whole export as text, for Write and for tests.
  static std::string Document();

 private:
  bool CopyHopeFiles(const std::filesystem::path& target) const;

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> dataFolder_;
};

}  // namespace Application::Core::Actions::Privacy
