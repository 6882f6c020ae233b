#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Backup {

// The layout of "BackupScene": the back arrow, the title, the create button and the list of
// backups ("backup_0" ... newest first) with a line for when there is none.
class BackupScene {
 public:
  static constexpr const char* kName = "BackupScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Backup
