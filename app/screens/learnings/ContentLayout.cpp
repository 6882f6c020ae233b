/*
 * Assembles the common parts of the content screens from engine nodes and components, and returns
 * the piece the caller needs next. A scene usually starts with a screen, adds top buttons and a
 * page to it, then puts cards in the page's column and texts or pill buttons in the cards. Heights
 * in that chain come from the bottom up: labels fit their text, cards fit their rows and the
 * column fits its cards, which gives the scroll view its length. Nothing is kept here, so the
 * caller wires the returned buttons and labels.
 */
#include "app/screens/learnings/ContentLayout.h"

#include "app/meta/shared/ButtonFeedback.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

namespace Theme = Engine::Theme;

constexpr float kTopIcon = 72;
constexpr float kRoundIcon = 80;

// The icon is centred in its parent, and a picture that is not square keeps its proportions inside
// the square given by size.
Engine::Node& Icon(Engine::Node& parent, const char* source, float size, Engine::Color color) {
  Engine::Node& icon = parent.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({size, size});
  icon.AddComponent<Engine::Image>(source, color).SetPreserveAspect(true);
  return icon;
}

}  // namespace

Engine::Node& ContentLayout::Screen(Engine::Node& root, const char* name) {
  Engine::Node& view = root.AddChild(name);
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  return view;
}

Engine::Button& ContentLayout::TopButton(Engine::Node& view, const char* name, const char* icon,
                                         bool right) {
  Engine::Node& node = view.AddChild(name);
  // Anchor, pivot and the sign of the offset change together: at the right edge the button's right
  // side is anchored and moved left by L, and at the left edge its left side is moved right by L.
  node.SetAnchor({right ? 1.0f : 0.0f, 0});
  node.SetPivot({right ? 1.0f : 0.0f, 0});
  node.SetPosition({right ? -Theme::Space::L : Theme::Space::L, kTopBar});
  node.SetSize({Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::ButtonFeedback>();
  Icon(node, icon, kTopIcon, Theme::Ink);
  return button;
}

Engine::Button& ContentLayout::RoundButton(Engine::Node& parent, const char* name, const char* icon,
                                           bool primary) {
  Engine::Node& node = parent.AddChild(name);
  node.SetSize({kRoundButton, kRoundButton});
  auto& fill =
      node.AddComponent<Engine::Panel>(primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  fill.SetShadow(Theme::CardShadow);
  auto& button = node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::ButtonFeedback>();
  Icon(node, icon, kRoundIcon, primary ? Theme::White : Theme::Ink);
  return button;
}

// Two nodes work together here: the outer one is a fixed window that clips and scrolls, and the
// inner one is the column that grows with its content.
Engine::Node& ContentLayout::Page(Engine::Node& view, float top, float bottom) {
  Engine::Node& page = view.AddChild("scroll");
  page.SetAnchors({0, 0}, {1, 1});
  page.SetPivot({0, 0});
  page.SetPosition({0, top});
  // The size is relative to the view's height. With top 200 and bottom 50 the page is 250 shorter
  // than the view and starts at 200, so it ends 50 above the bottom.
  page.SetSize({0, -(top + bottom)});
  page.SetClipChildren(true);
  page.AddComponent<Engine::ScrollView>();
  Engine::Node& content = page.AddChild("content");
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  content.SetSize({0, 0});
  auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
  // Room for the card shadows at the top, and for the last card to scroll clear of the edge.
  layout.SetPadding({Theme::Space::ScreenMargin, Theme::Space::S, Theme::Space::ScreenMargin,
                     Theme::Space::XXXL});
  layout.SetSpacing(Theme::Space::BetweenCards);
  layout.SetFitHeight(true);
  content.SetRect({0, 0, view.RectSize().x, 0});
  // Anchors and size are set again after the rect, so the column ends up stretched across the page
  // and its height is left to the layout.
  content.SetAnchors({0, 0}, {1, 0});
  content.SetSize({0, 0});
  return content;
}

Engine::Node& ContentLayout::Card(Engine::Node& column, const char* name) {
  Engine::Node& card = column.AddChild(name);
  // The size starts at zero; the fitted layout below gives the card its height once it has rows.
  card.SetSize({0, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);
  return card;
}

Engine::Label& ContentLayout::Text(Engine::Node& parent, const char* name, Theme::TextStyle style,
                                   Engine::Color color, const char* key) {
  Engine::Node& node = parent.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  // Without a key the label stays empty until the caller sets its text.
  if (key) node.AddComponent<Morvane::Localizations::Localizable>(key);
  // Lets a layout group give the label the height its text needs, which is what allows cards to
  // grow with longer translations.
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

Engine::Button& ContentLayout::PillButton(Engine::Node& parent, const char* name, const char* key,
                                          bool primary) {
  Engine::Node& node = parent.AddChild(name);
  node.SetSize({0, Theme::PrimaryButtonHeight});
  auto& fill =
      node.AddComponent<Engine::Panel>(primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  // The secondary fill has the same colour as a card, so the outline is what shows its edge there.
  if (!primary) fill.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::ButtonFeedback>();
  Engine::Node& text = node.AddChild("text");
  text.Stretch();
  auto& label =
      text.AddComponent<Engine::Label>("", Theme::Label, primary ? Theme::White : Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  // The label is created empty and gets its caption from this component.
  text.AddComponent<Morvane::Localizations::Localizable>(key);
  return button;
}

}  // namespace Application::Core::View::Screens::Learnings
