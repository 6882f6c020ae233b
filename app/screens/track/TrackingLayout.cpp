/*
 * Supplies the building blocks of a tracking screen: a full-size view, a scrolling page with a
 * column inside, and the texts, gaps, chip areas and buttons that go into it. Screen comes first,
 * since Page and BackButton need a view to build in; the column that Page returns is then the
 * parent for the content. Page gives that column a width straight away, because Chips reads it
 * while the screen is still being built.
 */
#include "app/screens/track/TrackingLayout.h"

#include <algorithm>

#include "app/widgets/backbutton/BackButtonLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Track {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;

Engine::Label& Caption(Engine::Node& button, const char* key, Engine::Color color) {
  Engine::Node& label = button.AddChild("text");
  label.Stretch();
  auto& text = label.AddComponent<Engine::Label>("", Theme::Label, color);
  text.SetAlignment(Engine::TextAlign::Center);
  text.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // Larger text may take two lines; the button grows with the text size to hold them.
  text.SetWrap(Engine::TextSystem::Scale() > 1);
  text.SetEllipsis(true);
  label.AddComponent<Localizable>(key, TextFormat::Title);
  return text;
}

}  // namespace

Engine::Node& TrackingLayout::Screen(Engine::Node& root, const char* name) {
  Engine::Node& view = root.AddChild(name);
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  return view;
}

Engine::Button& TrackingLayout::BackButton(Engine::Node& view) {
  return Widgets::BackButton::BackButtonLayout::Build(view, kTopBar);
}

Engine::Node& TrackingLayout::Page(Engine::Node& view, float bottom) {
  Engine::Node& page = view.AddChild("scroll");
  page.SetAnchors({0, 0}, {1, 1});
  page.SetPivot({0, 0});
  page.SetPosition({0, kColumnTop});
  // With anchors spanning the view, a negative height shrinks the page: in an 800 high view, a
  // column top of 100 and a bottom of 50 would leave 650.
  page.SetSize({0, -(kColumnTop + bottom)});
  page.SetClipChildren(true);
  page.AddComponent<Engine::ScrollView>();
  Engine::Node& content = page.AddChild("content");
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  content.SetSize({0, 0});
  auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
  // The bottom padding lets the last field scroll clear of the screen's edge.
  layout.SetPadding(
      {Theme::Space::ScreenMargin, 0, Theme::Space::ScreenMargin, Theme::Space::XXXL});
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);
  // Its width now, before the first layout pass, because chips are sized against it.
  content.SetRect({0, 0, view.RectSize().x, 0});
  // The rectangle above is a fixed one, so anchors and size are set again to let the column follow
  // the view's width.
  content.SetAnchors({0, 0}, {1, 0});
  content.SetSize({0, 0});
  return content;
}

Engine::Label& TrackingLayout::Text(Engine::Node& column, const char* name, Theme::TextStyle style,
                                    Engine::Color color, const char* key, TextFormat format) {
  Engine::Node& node = column.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  if (key) node.AddComponent<Localizable>(key, format);
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

// In a column that spaces its children by M, the gap node has that spacing on both sides, so a
// height of M puts its neighbours 3 * M apart.
void TrackingLayout::Space(Engine::Node& column, float height) {
  column.AddChild("space").SetSize({0, height});
}

Engine::Node& TrackingLayout::Chips(Engine::Node& column, const char* name) {
  Engine::Node& node = column.AddChild(name);
  // Takes off the side margins that Page adds as padding: with margins of 20, a 400 wide column
  // gives 360. A 30 wide one would give -10, so its full width is used instead.
  const float width = column.RectSize().x - 2 * Theme::Space::ScreenMargin;
  node.SetRect({0, 0, width > 0 ? width : column.RectSize().x, Theme::ChipHeight});
  auto& flow = node.AddComponent<Engine::FlowLayoutGroup>();
  flow.SetSpacing(Theme::Space::M);
  flow.SetLineSpacing(Theme::Space::M);
  flow.SetFitHeight(true);
  return node;
}

Engine::Button& TrackingLayout::Button(Engine::Node& parent, const char* name, const char* key,
                                       bool primary) {
  Engine::Node& node = parent.AddChild(name);
  // Above normal scale the caption may wrap, so the button takes the larger of its grown height
  // and two lines plus padding: 70 against 60 + 2 * 8 would give 76.
  const float height =
      Engine::TextSystem::Scale() <= 1
          ? Theme::PrimaryButtonHeight
          : std::max(Engine::TextSystem::Grown(Theme::PrimaryButtonHeight),
                     Engine::TextSystem::LinesHeight(Theme::Label, 2) + 2 * Theme::Space::S);
  node.SetSize({0, height});
  auto& fill =
      node.AddComponent<Engine::Panel>(primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  if (!primary) fill.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  Caption(node, key, primary ? Theme::White : Theme::Tide);
  return button;
}

Engine::Button& TrackingLayout::TextButton(Engine::Node& column, const char* name,
                                           const char* key) {
  Engine::Node& node = column.AddChild(name);
  node.SetSize({0, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  // Caption centres its text; the label it returns is realigned here so the words begin at the
  // column's edge.
  Caption(node, key, Theme::TideText).SetAlignment(Engine::TextAlign::Start);
  return button;
}

}  // namespace Application::Core::View::Screens::Track
