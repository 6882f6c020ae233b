/*
 * Builds the node tree of the activities screen in code and fills in the ActivitiesView that runs
 * it. The vertical places come from a chain of functions, each adding to the one above, so the
 * blocks and the page's height follow the title's height. The Add helpers create one block each
 * and return what the view needs to listen to. Build leaves the grid empty and hands the view
 * MakeActivityButton, which makes the tiles when the screen is shown.
 */
#include "app/screens/activities/ActivitiesScene.h"

#include <algorithm>
#include <string>

#include "app/domain/activities/Activity.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/ActivitiesView.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/GridLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Activities {
namespace {

namespace Theme = Engine::Theme;
using Domain::Activities::Activity;
using Infra::Providers::NavigationProvider;

constexpr float kTop = 96;
// Leaves one touch target and a gap under kTop, where Build puts the back button.
constexpr float kTitleTop = kTop + Theme::MinTouchTarget + Theme::Space::M;
constexpr float kShortcutSize = 144;
// Comes to 81 and is fixed: unlike the title's height, it does not follow the text scale.
constexpr float kShortcutCaption = 30 * 1.35f * 2;
constexpr float kTileHeight = 176;
constexpr float kTileGap = Theme::Space::L;
// Seven rows of two columns give room for 14 tiles. The page and the container are sized from this
// number, not from the catalogue, so a 15th activity needs an eighth row here.
constexpr int kRows = 7;

// Two lines of Title; larger text takes more room, and everything under the title moves down.
float TitleHeight() {
  // Comes to 144, the least height returned. At a scale above 1 the measured height wins only when
  // larger: 180 gives 180, but 130 still gives 144.
  constexpr float kDesigned = 2 * 60 * 1.2f;
  return Engine::TextSystem::Scale() > 1
             ? std::max(kDesigned, Engine::TextSystem::LinesHeight(Theme::Title, 2))
             : kDesigned;
}
// These are functions, not constants, because TitleHeight reads the text scale at run time. A
// title 36 taller than designed puts each top below it 36 lower and makes the page 36 longer.
float ShortcutsTop() { return kTitleTop + TitleHeight() + Theme::Space::XL; }
float HelpTop() {
  return ShortcutsTop() + kShortcutSize + Theme::Space::S + kShortcutCaption + Theme::Space::L;
}
float OwnTop() { return HelpTop() + Theme::PrimaryButtonHeight + Theme::Space::M; }
float GridTop() { return OwnTop() + Theme::PrimaryButtonHeight + Theme::Space::XL; }
// Seven tiles of 176 make 1232, with six gaps between them and a margin at the end. AddContainer
// sets the same grid height, so the two must change together.
float ContentHeight() {
  return GridTop() + kRows * kTileHeight + (kRows - 1) * kTileGap + Theme::Space::XXL;
}
constexpr float kIconSize = 96;

// The text starts empty: callers either add a Localizable with a key or, for tiles, leave it to
// ActivityButton::SetTitle. Middle is only a starting value, which AddShortcut replaces for its
// captions.
Engine::Label& AddLabel(Engine::Node& parent, const char* name, Theme::TextStyle style,
                        Engine::Color color, Engine::TextAlign align) {
  Engine::Node& node = parent.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(align);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

// A round Surface shortcut with its icon and a caption under it.
Engine::Button& AddShortcut(Engine::Node& content, const char* name, const char* icon,
                            const char* key, float centre) {
  Engine::Node& node = content.AddChild(name);
  // `centre` is a fraction of the content's width, and the pivot in the middle puts the shortcut's
  // centre there: 0.2, 0.5 and 0.8 spread three of them evenly.
  node.SetAnchor({centre, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, ShortcutsTop()});
  node.SetSize(
      {kShortcutSize + 2 * Theme::Space::XL, kShortcutSize + Theme::Space::S + kShortcutCaption});
  // The button sits on the outer node, whose size takes in both the disc and the caption.
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& disc = node.AddChild("disc");
  disc.SetAnchor({0.5f, 0});
  disc.SetPivot({0.5f, 0});
  disc.SetSize({kShortcutSize, kShortcutSize});
  disc.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  Engine::Node& image = disc.AddChild("icon");
  image.SetAnchor({0.5f, 0.5f});
  image.SetPivot({0.5f, 0.5f});
  image.SetSize({72, 72});
  image.AddComponent<Engine::Image>(icon, Theme::Tide);
  Engine::Label& caption =
      AddLabel(node, "caption", Theme::Caption, Theme::Ink, Engine::TextAlign::Center);
  // Starts one L left of the node and is two L wider, so the caption stays centred under the disc
  // and has more room for long words.
  caption.GetNode().SetRect({-Theme::Space::L, kShortcutSize + Theme::Space::S,
                             kShortcutSize + 2 * Theme::Space::XL + 2 * Theme::Space::L,
                             kShortcutCaption});
  // Keeps a one-line caption close to the disc instead of halfway down a box meant for two lines.
  caption.SetVerticalAlignment(Engine::VerticalAlign::Top);
  caption.GetNode().AddComponent<Morvane::Localizations::Localizable>(
      key, Morvane::Localizations::TextFormat::Title);
  return button;
}

Engine::Button& AddHelpButton(Engine::Node& content) {
  Engine::Node& node = content.AddChild("helpButton");
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, HelpTop()});
  // With anchors on both sides the width is relative to the parent: minus two margins leaves one
  // free at each side.
  node.SetSize({-2 * Theme::Space::ScreenMargin, Theme::PrimaryButtonHeight});
  node.AddComponent<Engine::Panel>(Theme::SeaDeep, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Label& label =
      AddLabel(node, "label", Theme::Label, Theme::White, Engine::TextAlign::Center);
  label.GetNode().Stretch();
  label.SetWrap(false);
  label.GetNode().AddComponent<Morvane::Localizations::Localizable>("activities_help");
  return button;
}

// A secondary pill (Surface, Tide border and text) over `width` of the row at `left`.
Engine::Button& AddOwnButton(Engine::Node& content, const char* name, const char* key,
                             float anchorX) {
  Engine::Node& node = content.AddChild(name);
  // Anchor and pivot share an edge: 0 pins the pill's left edge to the left, 1 its right edge to
  // the right. The position then moves it one margin inwards, so `anchorX` should be 0 or 1.
  node.SetAnchor({anchorX, 0});
  node.SetPivot({anchorX, 0});
  node.SetPosition(
      {anchorX == 0 ? Theme::Space::ScreenMargin : -Theme::Space::ScreenMargin, OwnTop()});
  // Half of what 1080 leaves after both margins and one gap, so the two pills fill the row with
  // exactly M between them on content 1080 wide.
  node.SetSize(
      {(1080 - 2 * Theme::Space::ScreenMargin - Theme::Space::M) / 2, Theme::PrimaryButtonHeight});
  node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill).SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Label& label =
      AddLabel(node, "label", Theme::Label, Theme::Tide, Engine::TextAlign::Center);
  label.GetNode().Stretch();
  label.SetWrap(false);
  // The label may not wrap and has only about half a row, so a long translation ends in an
  // ellipsis.
  label.SetEllipsis(true);
  label.GetNode().AddComponent<Morvane::Localizations::Localizable>(key);
  return button;
}

Engine::Node& AddContainer(Engine::Node& content) {
  Engine::Node& container = content.AddChild("activitiesContainer");
  container.SetAnchors({0, 0}, {1, 0});
  container.SetPivot({0.5f, 0});
  container.SetPosition({0, GridTop()});
  container.SetSize(
      {-2 * Theme::Space::ScreenMargin, kRows * kTileHeight + (kRows - 1) * kTileGap});
  auto& grid = container.AddComponent<Engine::GridLayoutGroup>();
  grid.SetColumns(2);
  // Must stay the height used for the container, or the last row would not end where the container
  // does.
  grid.SetCellHeight(kTileHeight);
  grid.SetSpacing(kTileGap);
  grid.SetLineSpacing(kTileGap);
  return container;
}

// The button template: a Surface card with the activity's icon and a two-line title.
ActivityButton& MakeActivityButton(Engine::Node& parent, const std::string& id) {
  Engine::Node& node = parent.AddChild(id);
  // Only the height is given; the width is left to the grid's two columns.
  node.SetSize({0, kTileHeight});
  node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& view = node.AddComponent<ActivityButton>();
  // ActivityButton throws when `button` or `titleText` is null at the time it is used, so both are
  // set before the tile is returned.
  view.button = &node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0, 0.5f});
  icon.SetPivot({0, 0.5f});
  icon.SetPosition({Theme::Space::L, 0});
  icon.SetSize({kIconSize, kIconSize});
  // Each activity's icon is named like its title key: pictures/activity_breath.svg.
  icon.AddComponent<Engine::Image>("pictures/" + Activity::TitleKey(id) + ".svg");
  Engine::Label& title =
      AddLabel(node, "titleText", Theme::Label, Theme::Ink, Engine::TextAlign::Start);
  Engine::Node& titleNode = title.GetNode();
  titleNode.SetAnchors({0, 0}, {1, 1});
  titleNode.SetPivot({0, 0.5f});
  // The title begins after the icon's inset, the 96 of the icon and a gap. Its width below is the
  // tile's minus this and one more M, which keeps it clear of the right edge.
  float left = Theme::Space::L + kIconSize + Theme::Space::M;
  titleNode.SetPosition({left, 0});
  titleNode.SetSize({-left - Theme::Space::M, -Theme::Space::S});
  title.SetEllipsis(true);
  // Two tiles share a row; a title grows with the text size as far as one tile holds it.
  title.SetScaleLimit(1.15f);
  view.titleText = &title;
  return view;
}

}  // namespace

// Heights are worked out here from the text scale of this moment and are not updated afterwards.
void ActivitiesScene::Build(Engine::Node& root) {
  Engine::Node& view = root.AddChild("ActivitiesView");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);

  Engine::Node& page = view.AddChild("scroll");
  page.SetAnchors({0, 0}, {1, 1});
  page.SetPivot({0.5f, 0});
  // Shorter than the view by the dock's height; with the pivot at the top, the strip left free is
  // at the bottom, where the dock goes.
  page.SetSize({0, -Theme::DockHeight});
  // Without clipping, content scrolled past the page's edge would show in the dock's strip.
  page.SetClipChildren(true);
  page.AddComponent<Engine::ScrollView>();
  Engine::Node& content = page.AddChild("content");
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  content.SetSize({0, ContentHeight()});

  // The fields are filled in from here on. ActivitiesView::OnShow throws without the container or
  // the template, while a missing button or action is merely skipped.
  auto& activities = view.AddComponent<ActivitiesView>();
  // Built inside `content`, so the back button scrolls away with the rest of the page.
  activities.backButton = &Widgets::BackButton::BackButtonLayout::Build(content, kTop);
  Engine::Label& title =
      AddLabel(content, "title", Theme::Title, Theme::Ink, Engine::TextAlign::Center);
  title.GetNode().SetAnchors({0, 0}, {1, 0});
  title.GetNode().SetPivot({0.5f, 0});
  title.GetNode().SetPosition({0, kTitleTop});
  title.GetNode().SetSize({-2 * Theme::Space::ScreenMargin, TitleHeight()});
  title.GetNode().AddComponent<Morvane::Localizations::Localizable>("activities_question");
  activities.randomButton =
      &AddShortcut(content, "randomButton", "pictures/shuffle.svg", "activities_random", 0.2f);
  activities.cardButton =
      &AddShortcut(content, "cardButton", "pictures/card.svg", "activities_card", 0.5f);
  activities.callButton =
      &AddShortcut(content, "callButton", "pictures/call.svg", "activities_call", 0.8f);
  activities.helpButton = &AddHelpButton(content);
  activities.planButton = &AddOwnButton(content, "planButton", "activities_plan", 0);
  activities.hopeBoxButton = &AddOwnButton(content, "hopeBoxButton", "activities_hope_box", 1);
  activities.activitiesContainer = &AddContainer(content);
  // Only the function is handed over: the view calls it once per activity at each showing.
  activities.buttonTemplate = &MakeActivityButton;
  Widgets::Dock::WidgetDockLayout::Build(view);

  // These lambdas capture nothing, so the view can copy them into subscriptions and the urge sheet
  // long after Build has returned. The random action is asked for at each press, not once here.
  activities.random = [] { Infra::Providers::ActionProvider::RandomActivity()->Execute(); };
  activities.card = [] { NavigationProvider::Card(); };
  activities.call = [] { NavigationProvider::Call(); };
  activities.back = [] { NavigationProvider::Back(); };
  activities.help = [] { NavigationProvider::Help(); };
  activities.plan = [] { NavigationProvider::SafetyPlan(); };
  activities.hopeBox = [] { NavigationProvider::HopeBox(); };
  activities.enter = [](std::string_view id) { NavigationProvider::Activity(id); };
}

void ActivitiesScene::Register() {
  // Hands over the function itself; registering builds no nodes.
  Engine::SceneRegistry::Register(kName, &ActivitiesScene::Build);
}

}  // namespace Application::Core::View::Screens::Activities
