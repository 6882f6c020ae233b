/*
 * Gathers chosen stored values into one JSON text, writes it under a time-stamped name and copies
 * the files of the hope folder next to it. Execute calls Write, which takes the text from
 * Document, hands it to WriteDurably and then calls CopyHopeFiles; a dialog reports the outcome.
 * The JSON goes first and is removed again when the copying fails, so an export without its
 * pictures and sounds is not reported as done.
 */
#include "app/actions/privacy/ExportData.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "Version.h"
#include "core/log/Log.h"
#include "core/reactivex/Error.h"
#include "core/reactivex/Observables.h"
#include "core/time/DateTime.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"

namespace Application::Core::Actions::Privacy {
namespace {

using Morvane::Localizations::LocalizationService;
using Morvane::Storage::StorageService;

// Accepts absolute paths only: an unset, empty or relative variable gives an empty path, which the
// callers take as "not set".
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

// The XDG_DOCUMENTS_DIR line of user-dirs.dirs, with "$HOME" expanded.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
  std::filesystem::path config = FromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) config = home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  const std::string prefix = "XDG_DOCUMENTS_DIR=\"";
  while (std::getline(in, line)) {
    if (!line.starts_with(prefix) || line.back() != '"') continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // The slash after $HOME is skipped too, because joining an absolute path would replace home.
    // "$HOME/Papers" is cut at index 6 and gives Papers inside home; "$HOME" alone is cut at index
    // 5 and gives home itself.
    if (value.starts_with("$HOME"))
      return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

// Call this only for a key that exists, as the kind is dereferenced at once; Document asks Has
// first.
nlohmann::ordered_json ValueOf(const std::string& key) {
  switch (*StorageService::KindOf(key)) {
    case Platform::ValueKind::Int: return StorageService::GetInt(key, 0);
    case Platform::ValueKind::Float: return StorageService::GetFloat(key, 0);
    case Platform::ValueKind::String: break;
  }
  const std::string text = StorageService::GetString(key, "");
  // Documents are shown as the JSON they are; anything else (and a damaged document) as text.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  // A text such as 12 or true is valid JSON as well, but only objects and arrays are embedded; the
  // others stay strings, just as they were stored.
  if (!parsed.is_discarded() && (parsed.is_object() || parsed.is_array())) return parsed;
  return text;
}

// Dots separate the time parts because some file systems refuse colons in names, as in "2024-03-05
// 07.08.09".
std::string Stamp(const Morvane::Utils::DateTime& now) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", now.Year(), now.Month(),
                now.Day(), now.Hour(), now.Minute(), now.Second());
  return text;
}

// Writes a ".part" file beside the target and renames it only once the data is flushed and synced,
// so the final name never stands for a half-written export. The order matters: fflush hands the C
// library's buffer to the system, and fsync then asks the system to put it on the disk.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temporary = file.string() + ".part";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  // The file is closed even after a failed write, and an error on closing counts as a failed write
  // too.
  const bool closed = std::fclose(out) == 0;
  std::error_code error;
  if (!written || !closed) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  return !error;
}

void Tell(const std::string& message) {
  Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("export_data_title"),
                                              message, LocalizationService::GetText("close"))
      .Subscribe(nullptr, [](const Morvane::Reactivex::Error&) {});
}

}  // namespace

const std::vector<std::string>& ExportData::Keys() {
  static const std::vector<std::string> keys = {
      "daily_tracks",   "custom_tags", "own_learnings", "contacts", "card",
      "pledge_reason",  "user",        "app_info",      "language", "notifications",
      "passcode_email", "urge_checks", "safety_plan",   "hope_box"};
  return keys;
}

// Each source is tried only while the earlier ones gave nothing. Without a home folder the
// system's temporary folder takes the place of the documents folder.
std::filesystem::path ExportData::DocumentsFolder() {
  std::filesystem::path documents = FromEnvironment("XDG_DOCUMENTS_DIR");
  const std::filesystem::path home = FromEnvironment("HOME");
  if (documents.empty() && !home.empty()) documents = FromUserDirs(home);
  if (documents.empty())
    documents = home.empty() ? std::filesystem::temp_directory_path() : home / "Documents";
  return documents / "Tidewell";
}

std::string ExportData::Document() {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (const std::string& key : Keys()) {
    // A copy set aside under ".unreadable" follows its own key, and names with nothing stored are
    // left out.
    for (const std::string& stored : {key, key + ".unreadable"}) {
      if (StorageService::Has(stored)) data[stored] = ValueOf(stored);
    }
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["app"] = Tidewell::kProductName;
  document["version"] = Tidewell::kVersion;
  document["exported"] = Morvane::Utils::DateTime::Now().ToIsoString();
  document["data"] = std::move(data);
  return document.dump(2) + "\n";
}

std::optional<std::filesystem::path> ExportData::Write() const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::filesystem::path file =
      folder_ / ("Tidewell export " + Stamp(Morvane::Utils::DateTime::Now()) + ".json");
  // The folder's error is tested first, so no write is tried when the folder could not be made.
  if (error || !WriteDurably(file, Document())) {
    Platform::Log::Error("the export could not be written to " + folder_.string());
    return std::nullopt;
  }
  // The stem loses only the last extension, so the dots in the time survive: "Tidewell export
  // 2024-03-05 07.08.09.json" gets the folder "Tidewell export 2024-03-05 07.08.09 hope".
  if (!CopyHopeFiles(file.parent_path() / (file.stem().string() + " hope"))) {
    Platform::Log::Error("the hope box files could not be copied to " + folder_.string());
    std::filesystem::remove(file, error);
    return std::nullopt;
  }
  return file;
}

// No data folder or no hope folder counts as success, since there is nothing to copy. The target
// is made at the first file that qualifies, so an empty hope box leaves no empty folder behind.
bool ExportData::CopyHopeFiles(const std::filesystem::path& target) const {
  if (!dataFolder_) return true;
  const std::filesystem::path hope = *dataFolder_ / "hope";
  std::error_code error;
  if (!std::filesystem::is_directory(hope, error)) return true;
  bool created = false;
  for (const auto& entry : std::filesystem::directory_iterator(hope, error)) {
    // The files themselves; the cached small copies and unfinished ones stay behind.
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || name.starts_with(".")) continue;
    if (!created) {
      std::filesystem::create_directories(target, error);
      if (error) return false;
      created = true;
    }
    std::filesystem::copy_file(entry.path(), target / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      // One failed copy takes the whole target away, with the files already copied into it.
      std::filesystem::remove_all(target, error);
      return false;
    }
  }
  return !error;
}

// The work waits for a subscription and the lambda holds only `this`, so this object must still be
// alive when it runs.
Morvane::Reactivex::Observable<bool> ExportData::Execute() const {
  return Morvane::Reactivex::Observables::Defer([this] {
    const std::optional<std::filesystem::path> file = Write();
    Tell(file ? LocalizationService::GetText("export_data_done", file->string())
              : LocalizationService::GetText("export_data_failed"));
    return Morvane::Reactivex::Observables::Return(file.has_value());
  });
}

}  // namespace Application::Core::Actions::Privacy
