/*
 * Builds the card screen and the share invitation. Build stacks a note and an input of fixed
 * height under the title and gives their components to CardView, which copies the typed text onto
 * the note. BuildShare measures its message first and sizes the card from the result. In both, the
 * view's fields must be filled before its OnCreate runs, because that throws on a missing one.
 */
#include "app/screens/card/CardScene.h"

#include <algorithm>

#include "app/screens/card/CardView.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Card {
namespace {

namespace Theme = Engine::Theme;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;

// A warm off-white note paper, with ink that keeps well above 4.5:1 on it.
constexpr Engine::Color kNotePaper = Engine::Hex(0xFFF7E8);
// The first free position under the top bar and the title, from which both screens measure
// downwards.
constexpr float kTop = ScreenPage::kTopBar + ScreenPage::kTitleHeight + Theme::Space::L;
constexpr float kCardHeight = 760;
constexpr float kInputHeight = 360;

// A strip hung from the top of the view. It is anchored to both sides, so the negative width
// leaves one screen margin on the left and one on the right whatever the view's width.
Engine::Node& Band(Engine::Node& view, const std::string& name, float top, float height) {
  Engine::Node& node = view.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({-2 * Theme::Space::ScreenMargin, height});
  return node;
}

}  // namespace

void CardScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "CardView");
  Engine::Button& back = ScreenPage::IconButton(view, "backButton", "pictures/back.svg", 0);
  ScreenPage::Title(view, "card_title", true);
  auto& card = view.AddComponent<CardView>();
  card.backButton = &back;

  Engine::Node& note = Band(view, "cardTransform", kTop, kCardHeight);
  auto& paper = note.AddComponent<Engine::Panel>(kNotePaper, Theme::Radius::Card);
  paper.SetShadow(Theme::CardShadow);
  Engine::Node& text = note.AddChild("cardText");
  text.Stretch(Theme::Space::XXL);
  card.cardText = &text.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  card.cardText->SetWrap(true);
  // The note card keeps its size; the note grows with the text size as far as the card holds it.
  card.cardText->SetScaleLimit(1.15f);
  card.cardText->SetEllipsis(true);
  card.cardText->SetAlignment(Engine::TextAlign::Center);
  card.cardText->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // The paper and the text both belong to this node, and CardView passes it to ShareCard, so
  // anything added under it becomes part of what is shared.
  card.cardTransform = &note;

  Engine::Node& input =
      Band(view, "textInput", kTop + kCardHeight + Theme::Space::XL, kInputHeight);
  card.textInput = &input.AddComponent<Engine::TextInput>(
      Morvane::Localizations::LocalizationService::GetText("card_placeholder"), true);
  // The note has a fixed size, so the length is bounded here; what still does not fit ends in the
  // label's ellipsis.
  card.textInput->SetCharacterLimit(400);

  Engine::Node& bar = view.AddChild("bottomBar");
  // Anchor and pivot are both at the bottom edge, so a change of height moves the bar's top and
  // not its foot.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSize({0, Theme::PrimaryButtonHeight + 2 * Theme::Space::XL});
  card.sendButton = &PanelCard::PrimaryButton(bar, "sendButton", "card_send", Theme::Space::XL);
}

void CardScene::BuildShare(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "ShareView");
  Engine::Button& close = ScreenPage::IconButton(view, "closeButton", "pictures/close.svg", 1);
  auto& share = view.AddComponent<ShareView>();
  share.closeButton = &close;
  // 640 is a provisional height. The card has to exist before its text can be measured, and the
  // real height is set further down.
  Engine::Node& card = Band(view, "card", kTop + Theme::Space::XXXL, 640);
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  PanelCard::Title(card, "home_share_title");
  const float textTop = Theme::Space::CardPadding + PanelCard::TitleHeight() + Theme::Space::M;
  const float textHeight = PanelCard::TextHeight(card, "home_share_message", 300);
  // The card grows when larger text needs more lines; the button stays at its foot.
  const float height = std::max(640.0f, textTop + textHeight + Theme::Space::M +
                                            Theme::PrimaryButtonHeight + Theme::Space::CardPadding);
  card.SetSize({-2 * Theme::Space::ScreenMargin, height});
  PanelCard::Text(card, "message", "home_share_message", textTop, textHeight);
  // The button is placed from the final height, which leaves CardPadding beneath it. When the card
  // is held at its least height, the spare room falls between the text and the button.
  share.shareButton =
      &PanelCard::PrimaryButton(card, "shareButton", "share",
                                height - Theme::Space::CardPadding - Theme::PrimaryButtonHeight);
}

void CardScene::Register() {
  Engine::SceneRegistry::Register(kName, &CardScene::Build);
  Engine::SceneRegistry::Register(kShareName, &CardScene::BuildShare);
}

}  // namespace Application::Core::View::Screens::Card
