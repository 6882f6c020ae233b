/*
 * Builds the node tree of the language screen and hands its parts to the view component that runs
 * it. The title and the column of rows are placed by sums that start from the top bar, so both
 * depend on the same title height. Rows are not made while the scene is built: the view receives
 * the row builder as a template and calls it once per language.
 */
#include "app/screens/languages/LanguagesScene.h"

#include <algorithm>

#include "app/infra/providers/NavigationProvider.h"
#include "app/meta/shared/TextButton.h"
#include "app/screens/languages/LanguageView.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Languages {
namespace {

namespace Theme = Engine::Theme;

constexpr float kTopBar = 96;
constexpr float kRowHeight = 136;
constexpr float kIconSize = 56;

// One line of Title, as tall as that line is at the current text size.
float TitleHeight() {
  // The line height in the theme is a factor of the font size, so the product is the height of one
  // line.
  const float designed = Theme::Title.size * Theme::Title.lineHeight;
  // At scale 1 or below the designed height stands. Above that the measured line is used if it is
  // taller, so the box never gets smaller than designed.
  return Engine::TextSystem::Scale() > 1
             ? std::max(designed, Engine::TextSystem::LinesHeight(Theme::Title, 1))
             : designed;
}

void BuildTitle(Engine::Node& view) {
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  // The anchors span the full width, so a negative width in the size insets the title: minus two
  // margins leaves one on each side.
  title.SetPivot({0.5f, 0});
  title.SetPosition({0, kTopBar + Theme::MinTouchTarget + Theme::Space::M});
  title.SetSize({-2 * Theme::Space::ScreenMargin, TitleHeight()});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  label.SetWrap(false);
  label.SetEllipsis(true);
  title.AddComponent<Morvane::Localizations::Localizable>(
      "settings_language", Morvane::Localizations::TextFormat::Title);
}

Engine::Node& BuildContainer(Engine::Node& view) {
  Engine::Node& container = view.AddChild("languageContainer");
  container.SetAnchors({0, 0}, {1, 0});
  container.SetPivot({0.5f, 0});
  // Repeats the title's own offset and adds the title height and a gap, so the rows move down when
  // larger text makes the title taller. A change to the title's position has to be made here too.
  container.SetPosition(
      {0, kTopBar + Theme::MinTouchTarget + Theme::Space::M + TitleHeight() + Theme::Space::XL});
  container.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  auto& column = container.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetSpacing(Theme::Space::M);
  // The container starts with height 0 and grows with the rows added later.
  column.SetFitHeight(true);
  return container;
}

}  // namespace

Meta::Shared::TextButton& LanguagesScene::BuildLanguageButton(Engine::Node& container) {
  Engine::Node& row = container.AddChild("languageButton");
  // The width is read from the container at this moment, so the container must already have its
  // width when a row is added.
  row.SetSize({container.RectSize().x, kRowHeight});
  auto& card = row.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Button);
  card.SetShadow(Theme::CardShadow);
  auto& button = row.AddComponent<Engine::Button>();

  Engine::Node& caption = row.AddChild("title");
  caption.SetAnchors({0, 0}, {1, 1});
  caption.SetPivot({0, 0});
  caption.SetPosition({Theme::Space::XL, 0});
  // The caption starts XL from the left and ends XL plus 56 before the right edge, just where the
  // icon begins. A long language name is therefore cut with an ellipsis and does not run under the
  // icon.
  caption.SetSize({-2 * Theme::Space::XL - kIconSize, 0});
  auto& title = caption.AddComponent<Engine::Label>("", Theme::Body, Theme::Ink);
  title.SetWrap(false);
  title.SetEllipsis(true);
  title.SetVerticalAlignment(Engine::VerticalAlign::Middle);

  Engine::Node& mark = row.AddChild("icon");
  mark.SetAnchor({1, 0.5f});
  mark.SetPivot({1, 0.5f});
  mark.SetPosition({-Theme::Space::XL, 0});
  mark.SetSize({kIconSize, kIconSize});
  auto& icon = mark.AddComponent<Engine::Image>("pictures/check.svg", Theme::Tide);

  auto& textButton = row.AddComponent<Meta::Shared::TextButton>();
  textButton.button = &button;
  textButton.title = &title;
  textButton.icon = &icon;
  return textButton;
}

void LanguagesScene::Build(Engine::Node& root) {
  Engine::Node& view = root.AddChild("LanguageView");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  Engine::Button& back = Widgets::BackButton::BackButtonLayout::Build(view, kTopBar);
  BuildTitle(view);
  Engine::Node& container = BuildContainer(view);

  // LanguageView throws on creation if the button, the container or the template is unset, so all
  // three are filled in right after the component is added.
  auto& languages = view.AddComponent<LanguageView>();
  languages.backButton = &back;
  languages.languageContainer = &container;
  languages.languageButtonTemplate = &LanguagesScene::BuildLanguageButton;
  languages.openSettings = [] { Infra::Providers::NavigationProvider::Settings(); };
}

void LanguagesScene::Register() { Engine::SceneRegistry::Register(kName, &LanguagesScene::Build); }

}  // namespace Application::Core::View::Screens::Languages
