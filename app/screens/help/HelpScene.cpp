/*
 * Assembles the help page from shared parts and hands HelpView the back button and the column it
 * fills; Register makes Build available under the scene's name.
 */
#include "app/screens/help/HelpScene.h"

#include "app/screens/help/HelpView.h"
#include "app/widgets/journal/ScreenPage.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"

namespace Application::Core::View::Screens::Help {

using Widgets::Journal::ScreenPage;

void HelpScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "HelpView");
  Engine::Button& back = ScreenPage::IconButton(view, "backButton", "pictures/back.svg", 0);
  ScreenPage::Title(view, "help_title", true);
  Engine::Node& column = ScreenPage::Column(view, 0);
  Widgets::ReadAloud::ReadAloudButton::Add(view,
                                           Widgets::ReadAloud::ReadAloudButton::TextsUnder(column));
  // HelpView::OnCreate throws while either pointer is null, so both have to be set before it runs,
  // right after the component is added.
  auto& help = view.AddComponent<HelpView>();
  help.backButton = &back;
  help.column = &column;
}

void HelpScene::Register() { Engine::SceneRegistry::Register(kName, &HelpScene::Build); }

}  // namespace Application::Core::View::Screens::Help
