/*
 * Builds the backup screen and connects BackupView to the rest of the app. The back button belongs
 * to the view, while the title, the create button, the empty text and the list follow one another
 * down the page's column. Listing, creating, restoring and deleting are handed over as functions
 * that ask ActionProvider on each call, and going back is left to NavigationProvider.
 */
#include "app/screens/backup/BackupScene.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/backup/BackupView.h"
#include "app/screens/track/TrackingLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Backup {

namespace Theme = Engine::Theme;
using Infra::Providers::ActionProvider;
using Track::TrackingLayout;

void BackupScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "BackupView");
  Engine::Node& column = TrackingLayout::Page(view);
  auto& backup = view.AddComponent<BackupView>();
  backup.backButton = &TrackingLayout::BackButton(view);
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "backup_title");
  TrackingLayout::Space(column, Theme::Space::S);
  backup.createBackupButton =
      &TrackingLayout::Button(column, "createBackupButton", "create_backup", true);
  TrackingLayout::Space(column, Theme::Space::S);
  // The view is given the text's node rather than its label.
  backup.emptyText =
      &TrackingLayout::Text(column, "emptyText", Theme::Body, Theme::InkSoft, "backup_empty")
           .GetNode();
  Engine::Node& list = column.AddChild("backupsContainer");
  // The list starts without rows and without height; fitting the height lets it grow with the rows
  // added to it.
  list.SetSize({0, 0});
  auto& layout = list.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Space::BetweenCards);
  layout.SetFitHeight(true);
  backup.backupsContainer = &list;

  backup.getBackups = [] { return ActionProvider::GetBackups()->Execute(); };
  backup.create = [] { return ActionProvider::CreateBackup()->Execute(); };
  backup.restore = [](const std::string& id) {
    return ActionProvider::RestoreBackup()->Execute(id);
  };
  backup.remove = [](const std::string& id) { return ActionProvider::DeleteBackup()->Execute(id); };
  backup.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void BackupScene::Register() { Engine::SceneRegistry::Register(kName, &BackupScene::Build); }

}  // namespace Application::Core::View::Screens::Backup
