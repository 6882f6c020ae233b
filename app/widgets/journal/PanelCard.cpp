/*
 * Builds the node trees of cards: a panel, then the title, text and buttons placed inside it by
 * anchors and offsets. Build comes first and returns the card node the other builders add to.
 * TitleHeight is the shared measure that keeps the title and the button beside it on one line, and
 * TextHeight lets a caller learn how tall a text will be before fixing the card's height. Nothing
 * is stored between calls.
 */
#include "app/widgets/journal/PanelCard.h"

#include <algorithm>

#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;

constexpr float kTitleButtonWidth = 220;

// The label starts empty and Localizable supplies the words for the key. With wrapping off and the
// ellipsis on, words too long for the button are cut short instead of spilling onto a second line.
Engine::Label& CentredLabel(Engine::Node& node, const std::string& key, Theme::TextStyle style,
                            Engine::Color color) {
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  node.AddComponent<Localizable>(key, TextFormat::Title);
  return label;
}

}  // namespace

float PanelCard::TitleHeight() {
  if (Engine::TextSystem::Scale() <= 1) return kTitleHeight;
  return Engine::TextSystem::LinesHeight(Theme::Heading, 2);
}

Engine::Node& PanelCard::Build(Engine::Node& parent, const std::string& name, float height) {
  Engine::Node& card = parent.AddChild(name);
  // The width is read from the parent once, at this moment, so the parent needs its size before a
  // card is built in it.
  card.SetSize({parent.RectSize().x, height});
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  return card;
}

Engine::Node& PanelCard::Title(Engine::Node& card, const std::string& key, float rightSpace) {
  Engine::Node& title = card.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0, 0});
  title.SetPosition({Theme::Space::CardPadding, Theme::Space::CardPadding});
  // The anchors span the card's width, so this negative width is an inset: padding on both sides
  // plus the caller's rightSpace. The title doesn't know how wide a button is; the caller has to
  // pass enough room.
  title.SetSize({-2 * Theme::Space::CardPadding - rightSpace, TitleHeight()});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Heading, Theme::Ink);
  // Wrapping follows the same test as TitleHeight, so the label wraps only when the row has two
  // lines of height.
  label.SetWrap(Engine::TextSystem::Scale() > 1);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  title.AddComponent<Localizable>(key, TextFormat::Title);
  return title;
}

Engine::Button& PanelCard::TitleButton(Engine::Node& card, const std::string& name,
                                       const std::string& key) {
  Engine::Node& node = card.AddChild(name);
  node.SetAnchor({1, 0});
  node.SetPivot({1, 0.5f});
  // The pivot is at half height, so this y is the centre of the title row. At the default text
  // size it lies 58 / 2 = 29 below the padding, and it moves down with the title when the row
  // grows.
  node.SetPosition({-Theme::Space::M, Theme::Space::CardPadding + TitleHeight() / 2});
  node.SetSize({kTitleButtonWidth, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& text = node.AddChild("label");
  text.Stretch();
  CentredLabel(text, key, Theme::Label, Theme::Tide);
  return button;
}

Engine::Button& PanelCard::PrimaryButton(Engine::Node& card, const std::string& name,
                                         const std::string& key, float top) {
  Engine::Node& node = card.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({-2 * Theme::Space::CardPadding, Theme::PrimaryButtonHeight});
  node.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& text = node.AddChild("label");
  text.Stretch();
  CentredLabel(text, key, Theme::Label, Theme::White);
  return button;
}

float PanelCard::TextHeight(const Engine::Node& parent, const std::string& key, float designed) {
  const Engine::Label words(Morvane::Localizations::LocalizationService::GetText(key), Theme::Body);
  // The lines' own spacing stands below the last line; the designed heights leave it out.
  const float spacing = Theme::Body.size * (Theme::Body.lineHeight - 1);
  // This is the width Text() gives its label in a card made by Build, so the lines measured here
  // break where the shown ones do. Change the padding in both places together.
  const float width = parent.RectSize().x - 2 * Theme::Space::CardPadding;
  return std::max(designed, words.Measure(width).y - spacing);
}

Engine::Node& PanelCard::Text(Engine::Node& card, const std::string& name, const std::string& key,
                              float top, float height) {
  Engine::Node& node = card.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0, 0});
  node.SetPosition({Theme::Space::CardPadding, top});
  node.SetSize({-2 * Theme::Space::CardPadding, height});
  auto& label = node.AddComponent<Engine::Label>("", Theme::Body, Theme::InkSoft);
  label.SetWrap(true);
  node.AddComponent<Localizable>(key);
  return node;
}

}  // namespace Application::Core::View::Widgets::Journal
