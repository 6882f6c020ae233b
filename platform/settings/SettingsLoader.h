#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/settings/Settings.h"

namespace Platform {

// Builds the settings in three layers, each overriding the one before: the built-in defaults,
// the settings file, then environment variables. A missing file is normal; a file that cannot
// be parsed, an unknown key or a value of the wrong type is logged (naming the key, never the
// value) and skipped, so one typo does not switch every service off.
class SettingsLoader {
 public:
  struct Sources {
    // The settings file; nullopt when there is nowhere to look for one.
    std::optional<std::filesystem::path> file;
    // Environment variables by name; empty values count as unset.
    std::map<std::string, std::string> environment;

    // $XDG_CONFIG_HOME/tidewell/settings.toml (else ~/.config/...) and every variable that
    // SettingsTable names.
    static Sources FromProcess();
  };

  static Settings Load(const Sources& sources);
};

}  // namespace Platform
