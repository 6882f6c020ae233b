/*
 * Builds the node tree of the learnings screen and wires a LearningsView to it. The top bar holds
 * the back arrow, the title and the button to the whole catalogue; below it a scrolling column
 * holds today's container and the earlier section. The view gets its data and navigation as
 * functions, so it does not depend on the providers itself. Of these, getOwnLearnings and
 * addLearning must be set, because the view throws on show without them.
 */
#include "app/screens/learnings/LearningsScene.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/learnings/ContentLayout.h"
#include "app/screens/learnings/LearningsView.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "app/widgets/journal/ScreenPage.h"
#include "app/widgets/learnings/LearningPanels.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

namespace Theme = Engine::Theme;
using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;

constexpr float kViewAllWidth = 320;
// Room at the left of the title for the back arrow: a margin, one touch target and a gap.
constexpr float kTitleLeft = Theme::Space::L + Theme::MinTouchTarget + Theme::Space::S;

// A vertical stack that takes its height from its children, so it can start empty and grow as the
// view adds cards.
Engine::Node& Group(Engine::Node& parent, const char* name, float spacing) {
  Engine::Node& node = parent.AddChild(name);
  node.SetSize({0, 0});
  auto& layout = node.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetFitHeight(true);
  return node;
}

void AddTitle(Engine::Node& view) {
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0, 0});
  title.SetPosition({kTitleLeft, ContentLayout::kTopBar});
  // The anchors span the full width, so the negative width is an inset. The title's right edge
  // lands kViewAllWidth + L before the view's right edge, which is exactly where the button from
  // AddViewAll begins; change the two together.
  title.SetSize({-(kTitleLeft + kViewAllWidth + Theme::Space::L), Theme::MinTouchTarget});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  // A top-bar title keeps its size beside "See all", as the other screens' titles do.
  label.SetScaleLimit(Widgets::Journal::ScreenPage::kTitleScaleLimit);
  title.AddComponent<Morvane::Localizations::Localizable>("learnings_title");
}

Engine::Button& AddViewAll(Engine::Node& view) {
  Engine::Node& node = view.AddChild("viewAllButton");
  node.SetAnchor({1, 0});
  // Anchor and pivot are both at the top right, so the button keeps its distance from the right
  // edge at any screen width.
  node.SetPivot({1, 0});
  node.SetPosition({-Theme::Space::L, ContentLayout::kTopBar});
  node.SetSize({kViewAllWidth, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& text = node.AddChild("text");
  text.Stretch();
  auto& label = text.AddComponent<Engine::Label>("", Theme::Label, Theme::TideText);
  label.SetAlignment(Engine::TextAlign::End);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  text.AddComponent<Morvane::Localizations::Localizable>("learnings_view_all");
  return button;
}

}  // namespace

void LearningsScene::Build(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "LearningsView");
  Engine::Button& back = Widgets::BackButton::BackButtonLayout::Build(view, ContentLayout::kTopBar);
  AddTitle(view);
  Engine::Button& viewAll = AddViewAll(view);
  Engine::Node& column = ContentLayout::Page(view, ContentLayout::kBelowTopBar);

  auto& learnings = view.AddComponent<LearningsView>();
  learnings.backButton = &back;
  learnings.viewAllButton = &viewAll;
  // The scroll view sits on the column's parent. The view needs it to know when to load more:
  // without it, only the first batch of earlier cards is built.
  learnings.scroll = column.Parent()->GetComponent<Engine::ScrollView>();
  learnings.todayContainer = &Group(column, "todayContainer", 0);
  // The heading lives inside the section but outside the card container. Hiding the section
  // therefore hides the heading too, and emptying the container leaves it in place.
  Engine::Node& section = Group(column, "earlierSection", Theme::Space::M);
  ContentLayout::Text(section, "earlierTitle", Theme::Heading, Theme::Ink, "learnings_earlier");
  learnings.earlierContainer = &Group(section, "earlierContainer", Theme::Space::M);
  learnings.earlierSection = &section;

  // The action is fetched from the provider on each call, not once when the screen is built.
  learnings.getOwnLearnings = [] { return ActionProvider::GetOwnLearnings()->Execute(); };
  learnings.addLearning = [](Domain::Learnings::LearningType type) {
    return ActionProvider::AddLearning()->Execute(type);
  };
  learnings.open = [](const Domain::Learnings::LearningPtr& item) {
    Widgets::Learnings::LearningPanels::Open(item);
  };
  learnings.back = [] { NavigationProvider::Back(); };
  learnings.viewAll = [] { NavigationProvider::LearningsAll(); };
}

void LearningsScene::Register() { Engine::SceneRegistry::Register(kName, &LearningsScene::Build); }

}  // namespace Application::Core::View::Screens::Learnings
