/*
 * Builds the node tree of the full catalogue screen and hands its parts to a LearningsAllView,
 * which fills them with cards. The top bar is fixed on the view, while the three sections go into
 * the page column below it. The view learns about navigation and panels only through the two
 * functions set at the end.
 */
#include "app/screens/learnings/LearningsAllScene.h"

#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/learnings/ContentLayout.h"
#include "app/screens/learnings/LearningsAllView.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "app/widgets/learnings/LearningPanels.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

namespace Theme = Engine::Theme;

constexpr float kTitleLeft = Theme::Space::L + Theme::MinTouchTarget + Theme::Space::S;

// A Heading and the container of one type's cards ("quotes" holding "quotesContainer").
Engine::Node& Section(Engine::Node& column, const std::string& name, const char* titleKey) {
  // The section stacks the heading above the container, and both fit their height to their
  // content, so the page grows as cards are added.
  Engine::Node& section = column.AddChild(name);
  section.SetSize({0, 0});
  auto& layout = section.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);
  ContentLayout::Text(section, "title", Theme::Heading, Theme::Ink, titleKey);
  Engine::Node& container = section.AddChild(name + "Container");
  container.SetSize({0, 0});
  auto& cards = container.AddComponent<Engine::VerticalLayoutGroup>();
  cards.SetSpacing(Theme::Space::M);
  cards.SetFitHeight(true);
  // The inner container is returned, not the section: the view destroys all children of what it is
  // given, and the heading must survive that.
  return container;
}

}  // namespace

void LearningsAllScene::Build(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "LearningsAllView");
  Engine::Button& back = Widgets::BackButton::BackButtonLayout::Build(view, ContentLayout::kTopBar);
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0, 0});
  title.SetPosition({kTitleLeft, ContentLayout::kTopBar});
  // The anchors span the full width, so the negative width is an inset: the title starts at
  // kTitleLeft and ends ScreenMargin before the right edge.
  title.SetSize({-(kTitleLeft + Theme::Space::ScreenMargin), Theme::MinTouchTarget});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  title.AddComponent<Morvane::Localizations::Localizable>("learnings_all_title");

  Engine::Node& column = ContentLayout::Page(view, ContentLayout::kBelowTopBar);
  auto& all = view.AddComponent<LearningsAllView>();
  all.backButton = &back;
  // The order of these calls is the order of the sections down the page.
  all.quotesContainer = &Section(column, "quotes", "learnings_quotes");
  all.storiesContainer = &Section(column, "stories", "learnings_stories");
  all.gamesContainer = &Section(column, "games", "learnings_games");
  all.open = [](const Domain::Learnings::LearningPtr& item) {
    Widgets::Learnings::LearningPanels::Open(item);
  };
  all.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void LearningsAllScene::Register() {
  Engine::SceneRegistry::Register(kName, &LearningsAllScene::Build);
}

}  // namespace Application::Core::View::Screens::Learnings
