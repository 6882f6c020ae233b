/*
 * Stacks three to-do rows under a title on one card and connects them to the app's actions and
 * screens. AddTodo makes the named node with the row inside it; the to-do's own component then
 * goes on that outer node and receives the row and its callbacks. The components see only these
 * callbacks, which fetch the action at the time of the call.
 */
#include "app/widgets/daily/DailyTodosLayout.h"

#include <memory>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/daily/WidgetPanelDailyViewButton.h"
#include "app/widgets/daily/WidgetPanelDailyViewLearn.h"
#include "app/widgets/daily/WidgetPanelDailyViewPledge.h"
#include "app/widgets/daily/WidgetPanelDailyViewTrack.h"
#include "app/widgets/journal/PanelCard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Daily {
namespace {

namespace Theme = Engine::Theme;
using Infra::Providers::NavigationProvider;
using Journal::PanelCard;

constexpr float kPad = Theme::Space::CardPadding;
// The top of the first row. Both the row positions and the card's height start from it, so a
// change here moves them together.
float BelowTitle() { return kPad + PanelCard::TitleHeight() + Theme::Space::S; }
constexpr float kRowGap = Theme::Space::XS;

// `index` counts from 0, and each step moves down by one row and one gap: with rows 136 high,
// index 2 lies 272 plus two gaps below the first. The width is relative to the card and leaves
// kPad on either side.
WidgetPanelDailyViewButton& AddTodo(Engine::Node& card, const char* name, int index,
                                    const char* icon, const char* key) {
  Engine::Node& todo = card.AddChild(name);
  todo.SetAnchors({0, 0}, {1, 0});
  todo.SetPivot({0.5f, 0});
  todo.SetPosition({0, BelowTitle() + index * (WidgetPanelDailyViewButton::kHeight + kRowGap)});
  todo.SetSize({-2 * kPad, WidgetPanelDailyViewButton::kHeight});
  return WidgetPanelDailyViewButton::Create(todo, icon, key);
}

}  // namespace

Engine::Node& DailyTodosLayout::BuildDailyTodosPanel(Engine::Node& parent) {
  // Three rows, the two gaps between them and half a padding at the bottom. Another to-do needs
  // one more row and one more gap here.
  const float height =
      BelowTitle() + 3 * WidgetPanelDailyViewButton::kHeight + 2 * kRowGap + kPad / 2;
  Engine::Node& card = PanelCard::Build(parent, "WidgetPanelDailyView", height);
  PanelCard::Title(card, "track_todo_title");

  auto& checkIn =
      AddTodo(card, "WidgetPanelDailyViewTrack", 0, "pictures/journal.svg", "track_todo_checkin");
  // The returned view sits on the child "button", so Parent() is the node that AddTodo named.
  auto& track = checkIn.GetNode().Parent()->AddComponent<WidgetPanelDailyViewTrack>();
  track.button = &checkIn;
  track.getDailyTrack = [](const Morvane::Utils::DateTime& date) {
    return Infra::Providers::ActionProvider::GetDailyTrack()->Execute(date);
  };
  track.openTrack = [](std::shared_ptr<Domain::Tracks::DailyTrack> dailyTrack) {
    NavigationProvider::Track(std::move(dailyTrack));
  };

  auto& promise =
      AddTodo(card, "WidgetPanelDailyViewPledge", 1, "pictures/wave.svg", "track_todo_pledge");
  auto& pledge = promise.GetNode().Parent()->AddComponent<WidgetPanelDailyViewPledge>();
  pledge.button = &promise;
  pledge.hasPledged = [] { return Infra::Providers::ActionProvider::HasPledged()->Execute(); };
  pledge.openPledge = [] { NavigationProvider::Pledge(); };

  auto& lesson =
      AddTodo(card, "WidgetPanelDailyViewLearn", 2, "pictures/play.svg", "track_todo_learn");
  auto& learn = lesson.GetNode().Parent()->AddComponent<WidgetPanelDailyViewLearn>();
  learn.button = &lesson;
  learn.hasLearn = [] { return Infra::Providers::ActionProvider::HasLearn()->Execute(); };
  learn.openLearnings = [] { NavigationProvider::Learnings(); };
  return card;
}

}  // namespace Application::Core::View::Widgets::Daily
