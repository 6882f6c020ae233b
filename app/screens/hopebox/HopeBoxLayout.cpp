/*
 * Builds the node trees for a grid tile and for the full-screen view of one item, and returns
 * structs of plain pointers into them. The nodes belong to the tree, so those pointers last only
 * as long as it does. Labels and pictures start mostly empty and no press handlers are attached;
 * the caller fills and wires them. The full-screen view holds the picture, message and sound parts
 * at once in the same middle area, so the caller has to choose which one is visible.
 */
#include "app/screens/hopebox/HopeBoxLayout.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::HopeBox {
namespace {

namespace Theme = Engine::Theme;

constexpr float kIconSize = 96;
constexpr float kRoundButton = 160;
constexpr float kCornerButton = Theme::MinTouchTarget;
// The open item's picture or message sits between the corner buttons above and below it.
constexpr float kCornerTop = 96;
// A change in height for a node stretched over the view: 96 plus one button is taken off for each
// end.
constexpr float kBetweenCorners = -(2 * kCornerTop + 2 * kCornerButton);
// Moves that area down by 48. The space above becomes 96 + 48 plus a button, so 48 units stay
// clear under the top buttons, and the space below becomes 48 plus a button.
constexpr float kBetweenCornersShift = kCornerTop / 2;

// Sets no anchor or position, so the caller places the button afterwards. iconOut may be null when
// the picture will not be changed later.
Engine::Button& RoundButton(Engine::Node& parent, const char* name, const char* picture,
                            Engine::Color fill, Engine::Color tint, Engine::Image** iconOut) {
  Engine::Node& node = parent.AddChild(name);
  node.SetSize({kRoundButton, kRoundButton});
  node.AddComponent<Engine::Panel>(fill, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({72, 72});
  auto& image = icon.AddComponent<Engine::Image>(picture, tint);
  if (iconOut) *iconOut = &image;
  return button;
}

// anchorX is 0 for the left corner or 1 for the right and serves as both anchor and pivot. The
// side offset changes sign with it, so the button's outer edge lies L inside the view either way.
// Values in between would take the right-hand offset and miss the corner.
Engine::Button& CornerButton(Engine::Node& parent, const char* name, const char* picture,
                             float anchorX) {
  Engine::Node& node = parent.AddChild(name);
  node.SetAnchor({anchorX, 0});
  node.SetPivot({anchorX, 0});
  node.SetPosition({anchorX == 0 ? Theme::Space::L : -Theme::Space::L, kCornerTop});
  node.SetSize({kCornerButton, kCornerButton});
  node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({64, 64});
  icon.AddComponent<Engine::Image>(picture, Theme::Ink);
  return button;
}

}  // namespace

HopeBoxLayout::Tile HopeBoxLayout::BuildTile(Engine::Node& items, size_t index) {
  Tile tile;
  // The index is used only in the node's name; the tile's place comes from being added last. No
  // size is set here, so the grid has to give one.
  Engine::Node& node = items.AddChild("item_" + std::to_string(index));
  node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  tile.node = &node;
  tile.button = &node.AddComponent<Engine::Button>();
  Engine::Node& picture = node.AddChild("picture");
  picture.SetAnchors({0, 0}, {1, 1});
  picture.SetPivot({0.5f, 0.5f});
  // Shrinking a centred, stretched node by M in each direction leaves a margin of M / 2 on every
  // side.
  picture.SetSize({-Theme::Space::M, -Theme::Space::M});
  tile.picture = &picture.AddComponent<Engine::Image>();
  Engine::Node& icon = node.AddChild("icon");
  // The icon's centre is a little above the middle to leave room for the caption. In a tile 300
  // high it lies at 105, so the 96 unit icon spans 57 to 153.
  icon.SetAnchor({0.5f, 0.35f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({kIconSize, kIconSize});
  tile.icon = &icon.AddComponent<Engine::Image>("", Theme::Tide);
  Engine::Node& caption = node.AddChild("caption");
  caption.SetAnchors({0, 1}, {1, 1});
  caption.SetPivot({0.5f, 1});
  caption.SetPosition({0, -Theme::Space::L});
  // The height comes to 81 units and does not follow the text, so a longer caption is cut with an
  // ellipsis instead of climbing over the icon.
  caption.SetSize({-2 * Theme::Space::M, 2 * 30 * 1.35f});
  tile.caption = &caption.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
  tile.caption->SetAlignment(Engine::TextAlign::Center);
  tile.caption->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  tile.caption->SetEllipsis(true);
  return tile;
}

HopeBoxLayout::ItemView HopeBoxLayout::BuildItemView(Engine::Node& view) {
  ItemView item;
  Engine::Node& root = view.AddChild("itemView");
  root.Stretch();
  root.AddComponent<Engine::Panel>(Theme::Background);
  // The full view holds every tap, so nothing under it is pressed.
  root.AddComponent<Engine::Button>();
  item.root = &root;

  Engine::Node& picture = root.AddChild("picture");
  picture.SetAnchors({0, 0}, {1, 1});
  picture.SetPivot({0.5f, 0.5f});
  picture.SetPosition({0, kBetweenCornersShift});
  picture.SetSize({-2 * Theme::Space::ScreenMargin, kBetweenCorners});
  item.picture = &picture.AddComponent<Engine::Image>();

  // A long message, or large text, scrolls between the buttons instead of running over them.
  Engine::Node& scroll = root.AddChild("messageScroll");
  // Takes the same area as the picture, so showing both would lay the message over it.
  scroll.SetAnchors({0, 0}, {1, 1});
  scroll.SetPivot({0.5f, 0.5f});
  scroll.SetSize({-2 * Theme::Space::XXXL, kBetweenCorners});
  scroll.SetPosition({0, kBetweenCornersShift});
  scroll.SetClipChildren(true);
  scroll.AddComponent<Engine::ScrollView>();
  item.messageScroll = &scroll;
  Engine::Node& content = scroll.AddChild("content");
  // The content starts at the top with no height. fitText sizes the message, SetFitHeight passes
  // that height on to the content, and whatever exceeds the scroll area can be scrolled.
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  content.SetSize({0, 0});
  item.messageLayout = &content.AddComponent<Engine::VerticalLayoutGroup>();
  item.messageLayout->SetFitHeight(true);
  Engine::Node& message = content.AddChild("message");
  message.SetSize({0, 0});
  item.message = &message.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  item.message->SetAlignment(Engine::TextAlign::Center);
  message.AddComponent<Engine::LayoutElement>().fitText = true;

  Engine::Node& sound = root.AddChild("sound");
  sound.SetAnchors({0, 0.5f}, {1, 0.5f});
  sound.SetPivot({0.5f, 0.5f});
  // The fixed height of 640 holds four parts measured from its top: icon 0 to 160, caption 200 to
  // 315, note 330 to 442 and play button 480 to 640. Changing one height or position means
  // checking the next part for overlap.
  sound.SetSize({-2 * Theme::Space::ScreenMargin, 640});
  item.sound = &sound;
  Engine::Node& music = sound.AddChild("icon");
  music.SetAnchor({0.5f, 0});
  music.SetPivot({0.5f, 0});
  music.SetSize({160, 160});
  music.AddComponent<Engine::Image>("pictures/music.svg", Theme::Sea);
  Engine::Node& caption = sound.AddChild("caption");
  caption.SetAnchors({0, 0}, {1, 0});
  caption.SetPivot({0.5f, 0});
  caption.SetPosition({0, 200});
  caption.SetSize({0, 2 * 46 * 1.25f});
  item.soundCaption = &caption.AddComponent<Engine::Label>("", Theme::Heading, Theme::Ink);
  item.soundCaption->SetAlignment(Engine::TextAlign::Center);
  item.soundCaption->SetEllipsis(true);
  Engine::Node& note = sound.AddChild("note");
  note.SetAnchors({0, 0}, {1, 0});
  note.SetPivot({0.5f, 0});
  note.SetPosition({0, 330});
  note.SetSize({0, 2 * 40 * 1.4f});
  item.soundNote = &note.AddComponent<Engine::Label>("", Theme::Body, Theme::InkSoft);
  item.soundNote->SetAlignment(Engine::TextAlign::Center);
  Engine::Node& play = sound.AddChild("playRow");
  play.SetAnchors({0, 1}, {1, 1});
  play.SetPivot({0.5f, 1});
  play.SetSize({0, kRoundButton});
  // The icon's address goes into item.playIcon so the caller can swap the picture as playback
  // changes; it starts as the pause picture.
  item.playButton = &RoundButton(play, "playButton", "pictures/pause.svg", Theme::SeaDeep,
                                 Theme::White, &item.playIcon);
  item.playButton->GetNode().SetAnchor({0.5f, 0.5f});
  item.playButton->GetNode().SetPivot({0.5f, 0.5f});

  item.closeButton = &CornerButton(root, "closeButton", "pictures/close.svg", 0);
  item.deleteButton = &CornerButton(root, "deleteButton", "pictures/trash.svg", 1);
  // At the bottom, well away from delete, so reaching for one never presses the other.
  Engine::Label* words = item.message;
  item.readAloud =
      &Widgets::ReadAloud::ReadAloudButton::Add(root, [words] { return words->Text(); });
  Engine::Node& readAloud = item.readAloud->GetNode();
  readAloud.SetAnchor({0.5f, 1});
  readAloud.SetPivot({0.5f, 1});
  readAloud.SetPosition({0, -Theme::Space::L});
  readAloud.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  // Hides the whole view, its tap-catching button included, until the caller activates the root.
  root.SetActive(false);
  return item;
}

}  // namespace Application::Core::View::Screens::HopeBox
