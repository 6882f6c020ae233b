#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/settings/Settings.h"

namespace Platform {

// Where one setting lives: its dotted key in settings.toml ("analytics.api_key"), its
// environment variable, whether it is a secret, its built-in value and its field.
struct SettingEntry {
  std::string_view key;
  std::string_view environmentVariable;
  bool secret;
  std::string_view builtIn;
  std::variant<std::string Settings::*, int Settings::*> field;
};

// The table of every setting, in the order settings.example.toml documents them.
class SettingsTable {
 public:
  static std::span<const SettingEntry> Entries();
  // The built-in values alone.
  static Settings Defaults();
};

}  // namespace Platform
