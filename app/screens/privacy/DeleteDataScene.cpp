/*
 * Builds the delete-data page and connects its view to the rest of the app. Build creates the
 * nodes in page order, stores those the view needs in its pointer fields, and then fills in the
 * callbacks, so DeleteDataView itself knows nothing of navigation, dialogs or how data is deleted.
 * Register enters Build in the scene registry under kName.
 */
#include "app/screens/privacy/DeleteDataScene.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/privacy/DeleteDataView.h"
#include "app/screens/track/TrackingLayout.h"
#include "core/reactivex/Error.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Privacy {

namespace Theme = Engine::Theme;
using Morvane::Localizations::LocalizationService;
using Track::TrackingLayout;

void DeleteDataScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "DeleteDataView");
  Engine::Node& column = TrackingLayout::Page(view);
  auto& page = view.AddComponent<DeleteDataView>();
  page.backButton = &TrackingLayout::BackButton(view);
  // The same word goes into the prompt, the field's placeholder and the check in IsConfirmed, so
  // it is read once and kept in the view.
  page.word = LocalizationService::GetText("delete_data_word");
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "delete_data_title");
  TrackingLayout::Text(column, "message", Theme::Body, Theme::InkSoft, "delete_data_message");
  TrackingLayout::Space(column, Theme::Space::S);
  TrackingLayout::Text(column, "prompt", Theme::Body, Theme::Ink)
      .SetText(LocalizationService::GetText("delete_data_prompt", page.word));
  Engine::Node& input = column.AddChild("wordInput");
  input.SetSize({0, 128});
  page.wordInput = &input.AddComponent<Engine::TextInput>(page.word, false);
  TrackingLayout::Space(column, Theme::Space::S);
  page.deleteButton = &TrackingLayout::Button(column, "deleteButton", "delete_data_button", true);

  // The result of Erase is passed on, as Delete uses it to decide whether to call failed.
  page.erase = [] { return Infra::Providers::ActionProvider::DeleteAllData()->Erase(); };
  page.welcome = [] { Infra::Providers::NavigationProvider::Welcome(); };
  page.failed = [] {
    // Nothing depends on how the dialog is closed, so there is no value handler, and an error from
    // it is dropped.
    Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("delete_data_title"),
                                                LocalizationService::GetText("delete_data_failed"),
                                                LocalizationService::GetText("close"))
        .Subscribe(nullptr, [](const Morvane::Reactivex::Error&) {});
  };
  page.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void DeleteDataScene::Register() {
  Engine::SceneRegistry::Register(kName, &DeleteDataScene::Build);
}

}  // namespace Application::Core::View::Screens::Privacy
