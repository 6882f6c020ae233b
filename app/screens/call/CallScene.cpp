/*
 * Builds the node tree of the call screen and of its two kinds of slot. Build lays out the fixed
 * parts, then gives CallView the column, the two buttons and pointers to BuildFilledSlot and
 * BuildEmptySlot. The view calls those two later, once it has read the contacts and knows which
 * slots are filled. The builders put the components they create into public fields of the view
 * components, so the views need no lookup by node name.
 */
#include "app/screens/call/CallScene.h"

#include "app/screens/call/CallView.h"
#include "app/screens/call/SlotViews.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Call {
namespace {

namespace Theme = Engine::Theme;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;

constexpr Engine::Color kSeaDeep = Engine::Hex(0x147A70);
constexpr float kSlotHeight = 300;
constexpr float kCallSize = 160;
constexpr float kBottomBar = Theme::PrimaryButtonHeight + 2 * Theme::Space::XL;

// The slot must already hang under its parent, because the width is read from the parent's rect at
// this moment. In a parent 1000 wide with a margin of 40, the card would be 920 wide.
Engine::Node& SlotCard(Engine::Node& slot) {
  slot.SetSize({slot.Parent()->RectSize().x - 2 * Theme::Space::ScreenMargin, kSlotHeight});
  return slot;
}

Engine::Label& SlotText(Engine::Node& slot, const char* name, float top, float height,
                        Theme::TextStyle style, Engine::Color color) {
  Engine::Node& node = slot.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0, 0});
  node.SetPosition({Theme::Space::CardPadding, top});
  // The anchors stretch across the slot, so a negative width means the slot's width less this
  // amount. The sum holds back room for the left padding and for the two buttons on the right.
  node.SetSize({-(Theme::Space::CardPadding + Theme::Space::M + kCallSize + Theme::MinTouchTarget +
                  Theme::Space::M),
                height});
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  // The text area has a fixed height, so a long name or number is cut on one line instead of
  // wrapping.
  label.SetWrap(false);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

// Anchor and pivot both sit at the middle of the right edge, so right is the gap from the slot's
// right edge to the button's and is negated for the position. size is the area that takes the tap,
// and iconSize is the picture centred in it. Without a fill no panel is added and the icon stands
// alone.
Engine::Button& RoundButton(Engine::Node& slot, const char* name, float right, float size,
                            const char* picture, std::optional<Engine::Color> fill,
                            Engine::Color tint, float iconSize) {
  Engine::Node& node = slot.AddChild(name);
  node.SetAnchor({1, 0.5f});
  node.SetPivot({1, 0.5f});
  node.SetPosition({-right, 0});
  node.SetSize({size, size});
  if (fill) node.AddComponent<Engine::Panel>(*fill, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({iconSize, iconSize});
  icon.AddComponent<Engine::Image>(picture, tint);
  return button;
}

}  // namespace

void CallScene::BuildFilledSlot(Engine::Node& slot) {
  SlotCard(slot);
  auto& panel = slot.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  auto& view = slot.AddComponent<SlotFillView>();
  // In a slot 300 high the name covers 72 to 136 and the number 160 to 224, which leaves 72 above
  // and 76 below.
  view.nameText = &SlotText(slot, "nameText", 72, 64, Theme::Heading, Theme::Ink);
  view.phoneText = &SlotText(slot, "phoneText", 160, 64, Theme::Body, Theme::InkSoft);
  view.callButton = &RoundButton(slot, "callButton", Theme::Space::CardPadding, kCallSize,
                                 "pictures/call.svg", kSeaDeep, Theme::White, 80);
  // The offset steps over the padding and the call button, which puts this button a gap of S to
  // the left of it.
  view.deleteButton =
      &RoundButton(slot, "deleteButton", Theme::Space::CardPadding + kCallSize + Theme::Space::S,
                   Theme::MinTouchTarget, "pictures/delete.svg", std::nullopt, Theme::InkSoft, 56);
}

void CallScene::BuildEmptySlot(Engine::Node& slot) {
  SlotCard(slot);
  auto& panel = slot.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Card);
  panel.SetBorder(Theme::Tide);
  auto& view = slot.AddComponent<SlotEmptyView>();
  // The button sits on the slot itself, so the whole card takes the tap; the icon and the text are
  // only its picture.
  view.addButton = &slot.AddComponent<Engine::Button>();
  Engine::Node& icon = slot.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  // Measured from the card's middle, the icon spans 84 to 12 above it and the text 8 to 72 below
  // it, so the pair looks centred with a gap of 20.
  icon.SetPosition({0, -48});
  icon.SetSize({72, 72});
  icon.AddComponent<Engine::Image>("pictures/add.svg", Theme::Tide);
  Engine::Node& text = slot.AddChild("addText");
  text.SetAnchors({0, 0.5f}, {1, 0.5f});
  text.SetPivot({0.5f, 0});
  text.SetPosition({0, 8});
  text.SetSize({-2 * Theme::Space::CardPadding, 64});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Label, Theme::TideText);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetWrap(false);
  label.SetEllipsis(true);
  text.AddComponent<Morvane::Localizations::Localizable>("call_add_contact");
}

void CallScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "CallView");
  Engine::Button& back = ScreenPage::IconButton(view, "backButton", "pictures/back.svg", 0);
  ScreenPage::Title(view, "call_title", true);
  Engine::Node& column = ScreenPage::Column(view, kBottomBar);
  column.SetName("slots");

  Engine::Node& bar = view.AddChild("bottomBar");
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSize({0, kBottomBar});
  Engine::Button& help = PanelCard::PrimaryButton(bar, "helpButton", "call_help", Theme::Space::XL);

  auto& call = view.AddComponent<CallView>();
  // CallView::OnCreate throws when one of these fields is null, so all of them have to be set
  // before it runs.
  call.slots = &column;
  call.backButton = &back;
  call.helpButton = &help;
  call.fillTemplate = &CallScene::BuildFilledSlot;
  call.emptyTemplate = &CallScene::BuildEmptySlot;
}

void CallScene::Register() { Engine::SceneRegistry::Register(kName, &CallScene::Build); }

}  // namespace Application::Core::View::Screens::Call
