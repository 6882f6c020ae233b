/*
 * Stores values through the static StorageService, exports them with ExportData and parses the
 * resulting JSON file to see what was taken and what was held back. Write hands back the path of
 * the finished file, or an empty optional, so each test asserts on it before reading. The last
 * test instead covers how the target folder is chosen; it changes environment variables of the
 * whole process, so it must not share that process with threads that read them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/actions/privacy/ExportData.h"
#include "libs/storage/StorageService.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Actions::Privacy {
namespace {

using Morvane::Storage::StorageService;

TEST(ExportData, WritesEveryDocumentReadablyAndNeverACodeOrASecret) {
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::TemporaryFolder folder;
  // Text that is valid JSON is exported as nested JSON, not as a quoted string, which is why the
  // check below can index into it with [0].
  StorageService::SaveString("daily_tracks",
                             R"([{"date":1773561600,"tags":["harm_no"],"notes":"Día tranquilo"}])");
  // This text does not parse, so it has to come out as a plain string with the same characters.
  // One damaged document must neither stop the export nor be dropped from it.
  StorageService::SaveString("daily_tracks.unreadable", "[{broken");
  StorageService::SaveString("card", "Please sit with me.");
  StorageService::SaveString("contacts", R"([{"name":"Ana","number":"600"}])");
  // This key is expected in the export while the other passcode keys are not, so leaving out
  // everything that starts with "passcode_" would be wrong.
  StorageService::SaveString("passcode_email", "ana@example.org");
  StorageService::SaveString("passcode_original", "$argon2id$v=19$secret-hash");
  StorageService::SaveString("passcode_recovery", "4821");
  StorageService::SaveBool("passcode_enabled", true);
  StorageService::SaveString("cloud_storage_local__backups", "[]");

  // The test does not create the "Tidewell" folder, so Write has to do it.
  const std::optional<std::filesystem::path> file = ExportData(folder.Path() / "Tidewell").Write();
  // A fatal check, because reading through an empty optional below would be undefined behaviour.
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(file->filename().string().starts_with("Tidewell export ")) << *file;
  EXPECT_EQ(file->extension(), ".json");
  std::ifstream in(*file);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json exported = nlohmann::json::parse(text.str());
  const nlohmann::json& data = exported.at("data");
  EXPECT_EQ(data.at("daily_tracks")[0].at("notes"), "Día tranquilo");
  EXPECT_EQ(data.at("daily_tracks.unreadable"), "[{broken");
  EXPECT_EQ(data.at("card"), "Please sit with me.");
  EXPECT_EQ(data.at("contacts")[0].at("name"), "Ana");
  EXPECT_EQ(data.at("passcode_email"), "ana@example.org");
  for (const char* hidden : {"passcode_original", "passcode_recovery", "passcode_enabled",
                             "cloud_storage_local__backups"}) {
    EXPECT_FALSE(data.contains(hidden)) << hidden;
  }
  // Searches the whole text and not just the known keys, so a secret that slipped out under
  // another name or outside "data" is caught too.
  EXPECT_EQ(text.str().find("argon2id"), std::string::npos);
  EXPECT_EQ(text.str().find("4821"), std::string::npos);
  // No partial file may stay behind next to the finished one.
  EXPECT_FALSE(std::filesystem::exists(file->string() + ".part"));
}

TEST(ExportData, TakesTheSafetyPlanAndTheHopeBoxFilesAlong) {
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::TemporaryFolder documents;
  TestSupport::TemporaryFolder data;
  StorageService::SaveString("safety_plan", R"({"step_7":[{"text":"my dog"}]})");
  StorageService::SaveString("hope_box", R"([{"kind":"picture","file":"1-a.png"}])");
  // Three cases sit in the hope folder: a finished picture, a subfolder of small copies and a
  // hidden half-written file. Only the picture is expected in the export.
  std::filesystem::create_directories(data.Path() / "hope" / "thumbnails");
  std::ofstream(data.Path() / "hope" / "1-a.png") << "picture";
  std::ofstream(data.Path() / "hope" / "thumbnails" / "1-a.png.png") << "small copy";
  std::ofstream(data.Path() / "hope" / ".2-b.wav.part") << "half";

  // The second argument is the folder whose "hope" subfolder is the source of the files. Two
  // separate temporary folders keep source and target apart.
  const std::optional<std::filesystem::path> file =
      ExportData(documents.Path(), data.Path()).Write();
  ASSERT_TRUE(file.has_value());
  std::ifstream in(*file);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json data_ = nlohmann::json::parse(text.str()).at("data");
  EXPECT_EQ(data_.at("safety_plan").at("step_7")[0].at("text"), "my dog");
  EXPECT_EQ(data_.at("hope_box")[0].at("file"), "1-a.png");
  // The files land beside the JSON in a folder named after it: stem() drops the extension, so
  // "x.json" goes with "x hope".
  const std::filesystem::path hope = file->parent_path() / (file->stem().string() + " hope");
  EXPECT_TRUE(std::filesystem::is_regular_file(hope / "1-a.png"));
  EXPECT_FALSE(std::filesystem::exists(hope / "thumbnails"));
  EXPECT_FALSE(std::filesystem::exists(hope / ".2-b.wav.part"));
}

TEST(ExportData, FindsTheDocumentsFolderTheDesktopNames) {
  TestSupport::TemporaryFolder home;
  std::filesystem::create_directories(home.Path() / ".config");
  // The desktop entry comes first, so the lookup must match the key and not take the first line.
  // $HOME is written literally and has to be expanded by the reader.
  std::ofstream(home.Path() / ".config" / "user-dirs.dirs")
      << "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
      << "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n";
  const char* savedHome = std::getenv("HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string previous = savedHome ? savedHome : "";
  setenv("HOME", home.Path().c_str(), 1);
  // Both variables would steer the lookup away from the file under the temporary home, so they
  // must be absent here.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(ExportData::DocumentsFolder(), home.Path() / "Documentos" / "Tidewell");
  // With neither the file nor the variable, the answer falls back to "Documents" under HOME.
  std::filesystem::remove(home.Path() / ".config" / "user-dirs.dirs");
  EXPECT_EQ(ExportData::DocumentsFolder(), home.Path() / "Documents" / "Tidewell");
  setenv("XDG_DOCUMENTS_DIR", "/srv/papers", 1);
  EXPECT_EQ(ExportData::DocumentsFolder(), std::filesystem::path("/srv/papers/Tidewell"));
  unsetenv("XDG_DOCUMENTS_DIR");
  setenv("HOME", previous.c_str(), 1);
}

}  // namespace
}  // namespace Application::Core::Actions::Privacy
