/*
 * Picks the data folder by a fixed order of precedence and creates it. FromProcess copies the
 * environment into a plain struct, Resolve chooses from that struct without touching the disk, and
 * Prepare does the disk work on the chosen path.
 */
#include "platform/preferences/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/preferences/PreferencesError.h"

namespace Platform {
namespace {

// An empty variable counts as unset; otherwise an empty XDG_DATA_HOME would lead to the relative
// path "tidewell".
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Emptiness is tested again here because the argument and a hand-filled Environment do not pass
// through Variable.
bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// A desktop session nearly always has $HOME; services started without one still have a
// password-database entry.
std::optional<std::string> HomeFromPasswordDatabase() {
  if (const passwd* entry = getpwuid(getuid());
      entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0') {
    // The entry lives in storage that a later password-database call may overwrite, so the path is
    // copied at once.
    return std::string(entry->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

DataFolder::Environment DataFolder::Environment::FromProcess() {
  Environment environment;
  environment.tidewellDataDir = Variable("TIDEWELL_DATA_DIR");
  environment.xdgDataHome = Variable("XDG_DATA_HOME");
  environment.home = Variable("HOME");
  if (!environment.home) environment.home = HomeFromPasswordDatabase();
  return environment;
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& dataDirArgument,
                                          const Environment& environment) {
  // The first two choices are used exactly as given, while the next two get a subfolder:
  // XDG_DATA_HOME=/data gives /data/tidewell.
  if (IsSet(dataDirArgument)) return *dataDirArgument;
  if (IsSet(environment.tidewellDataDir)) return *environment.tidewellDataDir;
  if (IsSet(environment.xdgDataHome)) {
    return std::filesystem::path(*environment.xdgDataHome) / "tidewell";
  }
  if (IsSet(environment.home)) {
    return std::filesystem::path(*environment.home) / ".local" / "share" / "tidewell";
  }
  throw PreferencesError(
      "Cannot find a data folder: pass --data-dir or set TIDEWELL_DATA_DIR or HOME");
}

void DataFolder::Prepare(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    // Only the generic and system categories carry errno values that CauseOf can interpret; a
    // number from another category would be misread.
    throw PreferencesError(
        "Cannot create the data folder " + folder.string() + ": " + error.message(),
        error.category() == std::generic_category() || error.category() == std::system_category()
            ? PreferencesError::CauseOf(error.value())
            : PreferencesError::Cause::Other);
  }
  if (!std::filesystem::is_directory(folder, error)) {
    throw PreferencesError("The data folder " + folder.string() + " is not a folder");
  }
}

}  // namespace Platform
