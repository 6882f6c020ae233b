/*
 * Builds the node tree of the welcome screen and registers its builder under the scene name. Build
 * stacks texts, spacers and chip groups in a column hung from the top, fixes the start button to
 * the bottom edge, then adds WelcomeView2 and hands it pointers to the nodes it drives. The
 * helpers build one kind of node each. The view gets its user service as a shared pointer and its
 * fetch and navigation as lambdas, so it names no provider itself.
 */
#include "app/screens/welcome/WelcomeScene.h"

#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/welcome/WelcomeView2.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Welcome {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;

constexpr float kTop = 200;
constexpr float kMarkSize = 160;

Engine::Node& AddText(Engine::Node& column, const char* name, const char* key,
                      Theme::TextStyle style, Engine::Color color,
                      TextFormat format = TextFormat::None) {
  Engine::Node& node = column.AddChild(name);
  // The label starts empty because its words come from the Localizable on the same node.
  node.AddComponent<Engine::Label>("", style, color);
  node.AddComponent<Localizable>(key, format);
  // As tall as its text at the column's width, in whichever language.
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return node;
}

// Extra room above a new part of the page, on top of the column's spacing.
void AddSpace(Engine::Node& column, float height) { column.AddChild("space").SetSize({0, height}); }

Widgets::Tags::TagListView& AddChips(Engine::Node& column, const char* name) {
  Engine::Node& node = column.AddChild(name);
  // Its width now, before the column first stacks it, because the chips are sized against it.
  node.SetRect({0, 0, column.RectSize().x, Theme::ChipHeight});
  auto& flow = node.AddComponent<Engine::FlowLayoutGroup>();
  flow.SetSpacing(Theme::Space::M);
  flow.SetLineSpacing(Theme::Space::M);
  // Lets the row grow past the single ChipHeight set above when the chips wrap onto more lines.
  flow.SetFitHeight(true);
  auto& list = node.AddComponent<Widgets::Tags::TagListView>();
  // The list puts its chips into this same node, so the flow group above is what wraps them.
  list.tagsContainer = &node;
  return list;
}

Engine::Button& AddStartButton(Engine::Node& view) {
  Engine::Node& start = view.AddChild("startButton");
  // Anchored to both bottom corners, so the width is relative to the parent: -2 * ScreenMargin
  // leaves one margin on each side. With a margin of 50, a parent 1000 wide gives a button 900
  // wide. The pivot is at the bottom, so the negative y lifts the button's lower edge off the
  // screen's.
  start.SetAnchors({0, 1}, {1, 1});
  start.SetPivot({0.5f, 1});
  start.SetPosition({0, -Theme::Space::XXXL});
  start.SetSize({-2 * Theme::Space::ScreenMargin, Theme::PrimaryButtonHeight});
  start.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  auto& button = start.AddComponent<Engine::Button>();
  Engine::Node& label = start.AddChild("label");
  label.Stretch();
  auto& text = label.AddComponent<Engine::Label>("", Theme::Label, Theme::White);
  text.SetAlignment(Engine::TextAlign::Center);
  text.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  text.SetWrap(false);
  label.AddComponent<Localizable>("welcome_start", TextFormat::Title);
  return button;
}

}  // namespace

void WelcomeScene::Build(Engine::Node& root) {
  Engine::Node& view = root.AddChild("WelcomeView2");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);

  Engine::Node& column = view.AddChild("content");
  column.SetAnchors({0, 0}, {1, 0});
  column.SetPivot({0.5f, 0});
  column.SetPosition({0, kTop});
  // The width is the parent's less a margin on each side. The height starts at 0 because the
  // fit-height layout below sets it from the rows.
  column.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  auto& layout = column.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);

  // The column gives each row its full width; the mark keeps its own size at the row's start.
  Engine::Node& markRow = column.AddChild("markRow");
  markRow.SetSize({0, kMarkSize});
  Engine::Node& mark = markRow.AddChild("mark");
  mark.SetSize({kMarkSize, kMarkSize});
  mark.AddComponent<Engine::Image>("pictures/splash/WaveMark.svg").SetPreserveAspect(true);
  AddSpace(column, Theme::Space::XS);
  AddText(column, "title", "welcome_title", Theme::Title, Theme::Ink);
  AddText(column, "message", "welcome_message", Theme::Body, Theme::InkSoft);
  AddSpace(column, Theme::Space::L);
  AddText(column, "genderTitle", "welcome_gender", Theme::Heading, Theme::Ink, TextFormat::Title);
  auto& genderTags = AddChips(column, "genderTags");
  AddSpace(column, Theme::Space::M);
  AddText(column, "ageTitle", "welcome_age", Theme::Heading, Theme::Ink, TextFormat::Title);
  auto& ageTags = AddChips(column, "ageTagsTags");

  // OnShow of this view throws unless the button, both tag lists and the user service are set, so
  // the wiring below has to be done before the screen is shown.
  auto& welcome = view.AddComponent<WelcomeView2>();
  welcome.startButton = &AddStartButton(view);
  welcome.genderTags = &genderTags;
  welcome.ageTagsTags = &ageTags;
  welcome.userService = Infra::Providers::ServiceProvider::UserService();
  // AsUnit drops the fetched value, since the view only waits for the fetch to end.
  welcome.fetchConfiguration = [] {
    return Infra::Providers::ServiceProvider::FirebaseConfigurationService()->Fetch().AsUnit();
  };
  welcome.openHome = [] { Infra::Providers::NavigationProvider::Home(); };
}

void WelcomeScene::Register() { Engine::SceneRegistry::Register(kName, &WelcomeScene::Build); }

}  // namespace Application::Core::View::Screens::Welcome
