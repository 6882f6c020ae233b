/*
 * Holds the process's one Settings object, built from the table's defaults on first use, and
 * prints it by walking the same table.
 */
#include "platform/settings/Settings.h"

#include "platform/settings/SettingsTable.h"

namespace Platform {
namespace {

Settings& Installed() {
  static Settings* settings = new Settings(SettingsTable::Defaults());
  return *settings;
}

}  // namespace

std::string Settings::Describe() const {
  std::string text;
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    std::string value;
    if (auto field = std::get_if<std::string Settings::*>(&entry.field)) {
      value = this->*(*field);
      if (entry.secret) value = value.empty() ? "(not set)" : "(set)";
    } else {
      value = std::to_string(this->*std::get<int Settings::*>(entry.field));
    }
    text.append(entry.key).append(" = ").append(value).append("\n");
  }
  return text;
}

const Settings& Settings::Current() { return Installed(); }

// Assigns into the existing object, so references taken earlier from Current() stay valid and show
// the new values.
void Settings::Use(Settings settings) { Installed() = std::move(settings); }

}  // namespace Platform
