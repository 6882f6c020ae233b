#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Where Tidewell keeps the user's data on the desktop, and making sure it exists.
class DataFolder {
 public:
  // The parts of the process environment that choose the folder; empty values count as unset.
  struct Environment {
    std::optional<std::string> tidewellDataDir;  // $TIDEWELL_DATA_DIR
    std::optional<std::string> xdgDataHome;      // $XDG_DATA_HOME
    std::optional<std::string> home;             // $HOME

    static Environment FromProcess();
  };

  // The folder given with --data-dir, else $TIDEWELL_DATA_DIR, else $XDG_DATA_HOME/tidewell,
  // else ~/.local/share/tidewell. Throws PreferencesError when none of them can be found.
  static std::filesystem::path Resolve(const std::optional<std::string>& dataDirArgument,
                                       const Environment& environment = Environment::FromProcess());

  // Creates the folder and its parents when missing. Throws PreferencesError naming the path
  // when it cannot be created or is not a folder.
  static void Prepare(const std::filesystem::path& folder);
};

}  // namespace Platform
