#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Application::Core::Infra {

// What the binary does before its first frame: load the settings, open the person's data and
// register every scene. The engine then loads FirstScene(), whose Context runs the start-up.
class Boot {
 public:
  // Built-in defaults, then the settings file, then the environment. A bad entry is logged and
  // skipped, never fatal.
  static void LoadSettings();

  // Opens the data folder (--data-dir, else the environment's choice) and installs its store
  // for StorageService. Throws Platform::PreferencesError, whose message is meant for the person,
  // when the data cannot be used.
  static void OpenStorage(const std::optional<std::string>& dataDirArgument);

  // Chooses where trusted contacts are picked from: the sample address book in development
  // runs, else the ".vcf" files in the data folder's "contacts/" and `files`.
  static void UseAddressBook(const std::optional<std::string>& dataDirArgument,
                             const std::vector<std::string>& files);
  // Takes every "--contacts FILE" out of `arguments` into `files`; returns the others.
  static std::vector<std::string> TakeContactFiles(const std::vector<std::string>& arguments,
                                                   std::vector<std::string>& files);

  // Sets the text size of every screen: `runOnly` (--text-scale) when given, else the stored
  // choice, else the desktop's own text scaling, else the default.
  static void ApplyTextSize(std::optional<float> runOnly);

  // Registers the scenes of every screen; screens not built yet get a placeholder.
  static void RegisterScenes();

  // The scene that holds Context.
  static std::string FirstScene();
};

}  // namespace Application::Core::Infra
