#pragma once

#include <functional>
#include <string>

#include "libs/cloud/CloudBackupInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Backup {

// One backup in the list: when it was made, on which device, and its restore and delete buttons.
class BackupInfoView : public Engine::Component {
 public:
  Engine::Label* dateText = nullptr;
  Engine::Label* nameText = nullptr;
  Engine::Button* restoreButton = nullptr;
  Engine::Button* deleteButton = nullptr;

  std::function<void(const std::string& id)> restore;
  std::function<void(const std::string& id)> remove;

  void Show(const Morvane::Cloud::CloudBackupInfo& info);
  // Day, month and year, then the time of day: the general form of both languages.
  void SetDate(const Morvane::Utils::DateTime& date);

  // The row template: a card named `name` at the end of `container`.
  static BackupInfoView& Build(Engine::Node& container, const std::string& name);

 protected:
  void OnShow() override;

 private:
  std::string id_;
};

}  // namespace Application::Core::View::Screens::Backup
