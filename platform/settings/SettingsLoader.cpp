/*
 * Layers settings from defaults, a TOML file and environment variables into one Settings value.
 * The input is gathered first into Sources, so Load itself reads no process variables and can run
 * on made-up ones. File values are turned into text, so both outer layers go through Assign and
 * obey the same type and range rules. Each layer writes only the fields it has a usable value for,
 * which leaves the lower layer's value standing everywhere else.
 */
#include "platform/settings/SettingsLoader.h"

#include <toml++/toml.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/log/Log.h"
#include "platform/settings/SettingsTable.h"

namespace Platform {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> DefaultFile() {
  if (auto config = Variable("XDG_CONFIG_HOME")) {
    return std::filesystem::path(*config) / "tidewell" / "settings.toml";
  }
  if (auto home = Variable("HOME")) {
    return std::filesystem::path(*home) / ".config" / "tidewell" / "settings.toml";
  }
  return std::nullopt;
}

void Warn(const std::string& message) { Log::Warning("settings: " + message); }

// Sets the field from text; false when the text does not fit the field's type.
bool Assign(Settings& settings, const SettingEntry& entry, const std::string& text) {
  if (auto field = std::get_if<std::string Settings::*>(&entry.field)) {
    settings.*(*field) = text;
    return true;
  }
  // stol stops at the first character that is no digit, so the count it consumed must equal the
  // whole length: "587x" consumes 3 of 4 and is refused. Text without digits or beyond a long
  // throws and ends as false too, and the field is written only after the checks pass.
  std::size_t used = 0;
  try {
    const long value = std::stol(text, &used);
    if (used != text.size() || value < 0 || value > std::numeric_limits<int>::max()) return false;
    settings.*std::get<int Settings::*>(entry.field) = static_cast<int>(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> TomlText(const toml::node& node, const SettingEntry& entry) {
  if (std::holds_alternative<std::string Settings::*>(entry.field)) {
    if (auto text = node.value<std::string>()) return text;
    return std::nullopt;
  }
  // toml++ turns a float into an integer before it checks the range, which is undefined for one
  // far outside it (port = 2e66); no number setting goes beyond an int, so such a float is
  // refused here first.
  if (const toml::value<double>* real = node.as_floating_point()) {
    const double value = real->get();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<int>::max())
      return std::nullopt;
  }
  // Converts only without loss: 587.0 becomes "587", while 587.5 gives no value.
  if (auto number = node.value<int64_t>()) return std::to_string(*number);
  return std::nullopt;
}

bool IsKnown(const std::string& key) {
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    if (entry.key == key) return true;
  }
  return false;
}

void WarnUnknownKeys(const toml::table& table, const std::string& prefix) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    // Tables are not reported themselves; their names build the dotted key, so api_key under
    // [analytics] is checked as "analytics.api_key".
    if (const toml::table* inner = node.as_table()) {
      WarnUnknownKeys(*inner, key + ".");
    } else if (!IsKnown(key)) {
      Warn("unknown key \"" + key + "\" ignored");
    }
  }
}

void ApplyFile(Settings& settings, const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  toml::table table;
  try {
    // Parsing finishes before any field is assigned, so a broken file leaves the settings exactly
    // as they came in.
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& failure) {
    // The parser's description names the position, not the text, so no secret leaks into it.
    std::ostringstream where;
    where << failure.source().begin;
    Warn("cannot read " + file.string() + " (" + std::string(failure.description()) + " at " +
         where.str() + "); using defaults and the environment");
    return;
  }
  WarnUnknownKeys(table, "");
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    // Follows the dotted key through nested tables; a null node means the file does not set it,
    // and the default stays.
    const toml::node* node = table.at_path(entry.key).node();
    if (node == nullptr) continue;
    auto text = TomlText(*node, entry);
    if (!text || !Assign(settings, entry, *text)) {
      Warn(std::string(1, '"').append(entry.key) + "\" in " + file.string() +
           " has the wrong type; ignored");
    }
  }
}

void ApplyEnvironment(Settings& settings, const std::map<std::string, std::string>& environment) {
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    auto found = environment.find(std::string(entry.environmentVariable));
    // An empty variable cannot clear a value from the file, whereas an empty string in the file
    // does replace a built-in one.
    if (found == environment.end() || found->second.empty()) continue;
    // Assign refuses text only for int fields, which is why the message speaks of a number.
    if (!Assign(settings, entry, found->second)) {
      Warn(std::string(entry.environmentVariable) + " is not a valid number; ignored");
    }
  }
}

}  // namespace

SettingsLoader::Sources SettingsLoader::Sources::FromProcess() {
  Sources sources;
  sources.file = DefaultFile();
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string name(entry.environmentVariable);
    if (auto value = Variable(name.c_str())) sources.environment[name] = *value;
  }
  return sources;
}

Settings SettingsLoader::Load(const Sources& sources) {
  // The order is the precedence: a later call overwrites what an earlier one set.
  Settings settings = SettingsTable::Defaults();
  if (sources.file) ApplyFile(settings, *sources.file);
  ApplyEnvironment(settings, sources.environment);
  return settings;
}

}  // namespace Platform
