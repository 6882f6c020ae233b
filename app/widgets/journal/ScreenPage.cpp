/*
 * Lays out a full screen in layers: a background view filling the root, a fixed top bar and a
 * scrolling column beneath it. Build makes the view that Title, IconButton and Column then add
 * their nodes to. Those three don't measure one another; they line up because they share the same
 * constants for the bar's top, its height and the button size.
 */
#include "app/widgets/journal/ScreenPage.h"

#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

namespace Theme = Engine::Theme;
constexpr float kIconSize = 72;
// Comes to 72 + 120 = 192 plus the small space, so the column starts clear of the title row.
constexpr float kColumnTop = ScreenPage::kTopBar + ScreenPage::kTitleHeight + Theme::Space::S;

}  // namespace

Engine::Node& ScreenPage::Build(Engine::Node& root, const std::string& name) {
  Engine::Node& view = root.AddChild(name);
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  return view;
}

Engine::Node& ScreenPage::Title(Engine::Node& view, const std::string& key, bool roomLeft) {
  // The left inset with room for a button equals the button's own offset plus its width in
  // IconButton, so the title starts where that button ends.
  const float left =
      roomLeft ? Theme::Space::M + Theme::MinTouchTarget : Theme::Space::ScreenMargin;
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0, 0});
  title.SetPosition({left, kTopBar});
  // Takes off the left inset and the matching room at the right, leaving the title the width
  // between them.
  title.SetSize({-(left + Theme::Space::M + Theme::MinTouchTarget), kTitleHeight});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  // The top bar is as high as its buttons and the title is already the largest text on the
  // screen, so it keeps its size at larger text sizes and long titles still fit between the
  // buttons; everything under the bar grows.
  label.SetScaleLimit(kTitleScaleLimit);
  label.SetWrap(false);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  title.AddComponent<Morvane::Localizations::Localizable>(
      key, Morvane::Localizations::TextFormat::Title);
  return title;
}

Engine::Button& ScreenPage::IconButton(Engine::Node& view, const std::string& name,
                                       const std::string& picture, float anchorX) {
  Engine::Node& node = view.AddChild(name);
  node.SetAnchor({anchorX, 0});
  node.SetPivot({anchorX, 0});
  // The same anchorX serves as anchor and pivot, so the offset has to point inwards: positive from
  // the left edge, negative from the right. Values other than 0 and 1 don't suit this test.
  node.SetPosition({anchorX == 0 ? Theme::Space::M : -Theme::Space::M, kTopBar});
  node.SetSize({Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({kIconSize, kIconSize});
  icon.AddComponent<Engine::Image>(picture, Theme::Ink);
  return button;
}

Engine::Node& ScreenPage::Column(Engine::Node& view, float bottomSpace) {
  Engine::Node& scroll = view.AddChild("scroll");
  scroll.SetAnchors({0, 0}, {1, 1});
  scroll.SetPivot({0, 0});
  scroll.SetPosition({0, kColumnTop});
  // The node is stretched over the view, so its height shrinks by both the top offset and the
  // bottom space. Leaving out kColumnTop would push its end below the intended edge.
  scroll.SetSize({0, -(kColumnTop + bottomSpace)});
  scroll.SetClipChildren(true);
  scroll.AddComponent<Engine::ScrollView>();

  Engine::Node& content = scroll.AddChild("content");
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0, 0});
  // The height starts at zero and the layout group's fit-height setting below makes it follow the
  // cards.
  content.SetSize({0, 0});
  auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(
      {Theme::Space::ScreenMargin, Theme::Space::S, Theme::Space::ScreenMargin, Theme::Space::XL});
  column.SetSpacing(Theme::Space::BetweenCards);
  column.SetFitHeight(true);
  return content;
}

}  // namespace Application::Core::View::Widgets::Journal
