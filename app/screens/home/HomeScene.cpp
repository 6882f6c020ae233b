/*
 * Assembles the home screen's node tree and connects it to the component that runs it. The page
 * and its content column are made first, then the rows are added from top to bottom, and the dock
 * goes beside the page rather than inside it, so it does not scroll. HomeView2 is added last, when
 * the nodes it points to exist.
 */
#include "app/screens/home/HomeScene.h"

#include "app/actions/ShowTracksNotice.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/home/HomeCards.h"
#include "app/screens/home/HomeView2.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Home {
namespace {

namespace Theme = Engine::Theme;

constexpr float kTop = 96;

// The page hangs from the top and is shorter than the view by the dock's height, which leaves that
// strip free at the bottom. Clipping keeps scrolled rows from showing there.
Engine::ScrollView& AddPage(Engine::Node& view) {
  Engine::Node& page = view.AddChild("scroll");
  page.SetAnchors({0, 0}, {1, 1});
  page.SetPivot({0.5f, 0});
  page.SetPosition({0, 0});
  page.SetSize({0, -Theme::DockHeight});
  page.SetClipChildren(true);
  return page.AddComponent<Engine::ScrollView>();
}

Engine::Node& AddContent(Engine::Node& page) {
  Engine::Node& content = page.AddChild("content");
  // Anchored along the top edge only, so the column can grow downwards past the page's end as rows
  // are added; that extra height is what scrolls.
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  // The side margins are in the node's width rather than the group's padding, because panels
  // size their insides to the column's width when they are built.
  content.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding({0, kTop, 0, Theme::Space::XXL});
  layout.SetSpacing(Theme::Space::BetweenCards);
  layout.SetFitHeight(true);
  return content;
}

// The greeting and urge button share a node of their own so that one SetAlpha call fades both and
// leaves the panels below untouched.
Engine::Node& AddHeader(Engine::Node& content) {
  Engine::Node& header = content.AddChild("canvasGroup");
  header.SetSize({0, 0});
  auto& layout = header.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Space::L);
  layout.SetFitHeight(true);
  HomeCards::AddGreeting(header);
  HomeCards::AddUrgeButton(header);
  return header;
}

}  // namespace

void HomeScene::Build(Engine::Node& root) {
  Engine::Node& view = root.AddChild("HomeView2");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);

  Engine::ScrollView& scroll = AddPage(view);
  Engine::Node& content = AddContent(scroll.GetNode());
  Engine::Node& header = AddHeader(content);
  HomeCards::AddPanels(content);
  HomeCards::AddCommunity(content, Infra::Providers::ServiceProvider::AnalyticsService());
  Engine::Slider& slider = HomeCards::AddVolume(content);
  Widgets::Dock::WidgetDockLayout::Build(view);

  auto& home = view.AddComponent<HomeView2>();
  home.audioClip = Morvane::Sounds::SoundClips::Get("ambient_home");
  // These three fields may be null, in which case HomeView2 skips the matching fade, scroll or
  // volume work. They point into the tree built above and own nothing.
  home.canvasGroup = &header;
  home.scroll = &scroll;
  home.soundSlider = &slider;
  home.playMusicOnShow = true;
  // The lambda captures nothing and asks for the data folder when it runs, not while the scene is
  // being built.
  home.showTracksNotice = [] {
    return Actions::ShowTracksNotice(Infra::Providers::ServiceProvider::GetDataFolder()).Execute();
  };
}

void HomeScene::Register() { Engine::SceneRegistry::Register(kName, &HomeScene::Build); }

}  // namespace Application::Core::View::Screens::Home
