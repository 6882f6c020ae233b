/*
 * Builds the contact picker and the cells of its list. The description, the search field and the
 * by-hand button are bands at fixed positions, and the list takes the height that remains under
 * them. The card for typing a contact starts at the same top as the list, and ContactsView
 * receives both nodes' pointers. It also receives BuildCell as makeCell, so that rows can be made
 * after the scene is built.
 */
#include "app/screens/contacts/ContactsScene.h"

#include "app/screens/contacts/ContactsView.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Contacts {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::LocalizationService;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;

constexpr float kTop = ScreenPage::kTopBar + ScreenPage::kTitleHeight + Theme::Space::S;
constexpr float kDescriptionHeight = 176;
constexpr float kInputHeight = 128;
// Each position is built on the one before it, so changing a height moves everything below it. The
// search field starts at kTop + 176, the by-hand button at kTop + 304 plus one gap of S, and the
// list one touch target and another S further down.
constexpr float kSearchTop = kTop + kDescriptionHeight;
constexpr float kByHandTop = kSearchTop + kInputHeight + Theme::Space::S;
constexpr float kListTop = kByHandTop + Theme::MinTouchTarget + Theme::Space::S;

// A strip hung from the top of the view. Its anchors span the full width, and the negative width
// takes one screen margin off each side.
Engine::Node& Band(Engine::Node& view, const std::string& name, float top, float height) {
  Engine::Node& node = view.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({-2 * Theme::Space::ScreenMargin, height});
  return node;
}

Engine::TextInput& Input(Engine::Node& node, const char* placeholderKey) {
  auto& input = node.AddComponent<Engine::TextInput>(LocalizationService::GetText(placeholderKey));
  // A general limit for the fields made here; the number field replaces it with a smaller one
  // after this returns.
  input.SetCharacterLimit(200);
  return input;
}

// Lays one line of text across the cell with CardPadding on both sides. The line is 60 high and
// does not wrap, so a long name ends in an ellipsis instead of running into the number below.
Engine::Label& CellText(Engine::Node& cell, const char* name, float top, Theme::TextStyle style,
                        Engine::Color color) {
  Engine::Node& node = cell.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0, 0});
  node.SetPosition({Theme::Space::CardPadding, top});
  node.SetSize({-2 * Theme::Space::CardPadding, 60});
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetWrap(false);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

void BuildManualCard(Engine::Node& view, ContactsView& contacts) {
  // The height is the sum of what is placed inside: two inputs, the button, a gap of L after each
  // input, and the padding at top and bottom. A field added to the card has to be added here as
  // well.
  Engine::Node& card = Band(view, "manualCard", kListTop,
                            2 * kInputHeight + Theme::PrimaryButtonHeight + 2 * Theme::Space::L +
                                2 * Theme::Space::CardPadding);
  contacts.manualCard = &card;
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  Engine::Node& name = card.AddChild("nameInput");
  name.SetAnchors({0, 0}, {1, 0});
  name.SetPivot({0.5f, 0});
  name.SetPosition({0, Theme::Space::CardPadding});
  name.SetSize({-2 * Theme::Space::CardPadding, kInputHeight});
  contacts.nameInput = &Input(name, "contacts_name_placeholder");
  Engine::Node& number = card.AddChild("numberInput");
  number.SetAnchors({0, 0}, {1, 0});
  number.SetPivot({0.5f, 0});
  // One input and one gap below the name field, which itself starts at the padding.
  number.SetPosition({0, Theme::Space::CardPadding + kInputHeight + Theme::Space::L});
  number.SetSize({-2 * Theme::Space::CardPadding, kInputHeight});
  contacts.numberInput = &Input(number, "contacts_number_placeholder");
  contacts.numberInput->SetCharacterLimit(40);
  // Starts below both inputs and their gaps, at CardPadding + 2 * (128 + L). With the height
  // computed above, exactly CardPadding is left under the button.
  contacts.saveButton = &PanelCard::PrimaryButton(
      card, "saveButton", "save", Theme::Space::CardPadding + 2 * (kInputHeight + Theme::Space::L));
}

}  // namespace

// The cell gets no size or position here; Build gives the list kCellHeight as its row height. The
// labels start empty, and their pointers are left in ContactView for whoever fills the row.
Engine::Node& ContactsScene::BuildCell(Engine::Node& content) {
  Engine::Node& cell = content.AddChild("contact");
  auto& panel = cell.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Button);
  panel.SetBorder(Theme::Border);
  auto& view = cell.AddComponent<ContactView>();
  // The button is on the cell itself, so a tap anywhere on the row selects it.
  view.selectButton = &cell.AddComponent<Engine::Button>();
  // The name covers 28 to 88 and the number 92 to 152, so the two lines are 4 apart.
  view.nameText = &CellText(cell, "nameText", 28, Theme::Body, Theme::Ink);
  view.phoneText = &CellText(cell, "phoneText", 92, Theme::Caption, Theme::InkSoft);
  return cell;
}

void ContactsScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "ContactsView");
  Engine::Button& back = ScreenPage::IconButton(view, "backButton", "pictures/back.svg", 0);
  ScreenPage::Title(view, "contacts_title", true);
  auto& contacts = view.AddComponent<ContactsView>();
  contacts.backButton = &back;

  Engine::Node& description = Band(view, "descriptionText", kTop, kDescriptionHeight);
  contacts.descriptionText =
      &description.AddComponent<Engine::Label>("", Theme::Body, Theme::InkSoft);
  contacts.descriptionText->SetWrap(true);
  // Its band sits between fixed ones; it keeps its size so the fields under it stay in place.
  contacts.descriptionText->SetScaleLimit(1.0f);
  contacts.descriptionText->SetEllipsis(true);
  contacts.descriptionText->SetVerticalAlignment(Engine::VerticalAlign::Middle);

  contacts.searchInput =
      &Input(Band(view, "searchInput", kSearchTop, kInputHeight), "contacts_search");

  Engine::Node& byHand = Band(view, "addByHandButton", kByHandTop, Theme::MinTouchTarget);
  contacts.addByHandButton = &byHand.AddComponent<Engine::Button>();
  Engine::Node& byHandText = byHand.AddChild("label");
  byHandText.Stretch();
  auto& label = byHandText.AddComponent<Engine::Label>("", Theme::Label, Theme::TideText);
  label.SetWrap(false);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  byHandText.AddComponent<Morvane::Localizations::Localizable>("contacts_add_by_hand");

  Engine::Node& list = view.AddChild("list");
  list.SetAnchors({0, 0}, {1, 1});
  list.SetPivot({0.5f, 0});
  list.SetPosition({0, kListTop});
  // The list is stretched in both directions, so both sizes are amounts taken off the view's. With
  // a view 1900 high, kListTop at 800 and XL at 40, the list would be 1060 high and end 40 above
  // the bottom edge.
  list.SetSize({-2 * Theme::Space::ScreenMargin, -(kListTop + Theme::Space::XL)});
  // Rows that are scrolled partly out of the list would otherwise be drawn over the by-hand button
  // above it.
  list.SetClipChildren(true);
  contacts.list = &list.AddComponent<Engine::RecyclingList>();
  contacts.list->SetRowHeight(kCellHeight);
  contacts.list->SetSpacing(Theme::Space::S);
  contacts.makeCell = &ContactsScene::BuildCell;

  BuildManualCard(view, contacts);
}

void ContactsScene::Register() { Engine::SceneRegistry::Register(kName, &ContactsScene::Build); }

}  // namespace Application::Core::View::Screens::Contacts
