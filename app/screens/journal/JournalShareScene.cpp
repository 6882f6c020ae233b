/*
 * Lays out the journal sharing screen: a card of five switches, a card for the text, and a bar at
 * the bottom with the share button. Build leaves pointers to these parts in JournalShareView,
 * which is added partway through so that each can be stored as it is made. The column and the bar
 * both use kBottomBar, so the room kept free and the bar's height stay equal.
 */
#include "app/screens/journal/JournalShareScene.h"

#include "app/screens/journal/JournalShareView.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "app/widgets/journal/SwitchKnob.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Journal {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::TextFormat;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;
using Widgets::Journal::SwitchKnob;

constexpr float kRowHeight = SwitchKnob::kRowHeight;
// The primary button with Space::XL above and below; the same XL is passed to PrimaryButton for
// the bar.
constexpr float kBottomBar = Theme::PrimaryButtonHeight + 2 * Theme::Space::XL;

Engine::Label& AddJournalText(Engine::Node& column) {
  Engine::Node& card = column.AddChild("journalCard");
  // Takes the column's present width, so the column must already have its size. The zero height
  // gives way to SetFitHeight.
  card.SetSize({column.RectSize().x, 0});
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetFitHeight(true);
  Engine::Node& text = card.AddChild("journalText");
  auto& label = text.AddComponent<Engine::Label>("", Theme::Caption, Theme::Ink);
  label.SetWrap(true);
  // The text wraps at the width it is given, and fitText lets its height follow the wrapped lines,
  // which the card then fits around.
  text.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

}  // namespace

void JournalShareScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "JournalShareView");
  Engine::Button& back = ScreenPage::IconButton(view, "backButton", "pictures/back.svg", 0);
  ScreenPage::Title(view, "journal_share_title", true);
  Engine::Node& column = ScreenPage::Column(view, kBottomBar);

  // Five rows plus Space::M at top and bottom. The 5 must match the row indexes 0 to 4 below, so a
  // further row means raising it.
  Engine::Node& switches =
      PanelCard::Build(column, "switches", 5 * kRowHeight + 2 * Theme::Space::M);
  auto& share = view.AddComponent<JournalShareView>();
  share.harmToggle =
      &SwitchKnob::Row(switches, 0, "harmToggle", "journal_share_harm", TextFormat::Title);
  share.difficultyToggle = &SwitchKnob::Row(switches, 1, "difficultyToggle",
                                            "journal_share_difficulty", TextFormat::Title);
  share.concernsToggle =
      &SwitchKnob::Row(switches, 2, "concernsToggle", "journal_share_concerns", TextFormat::Title);
  share.feelingsToggle =
      &SwitchKnob::Row(switches, 3, "feelingsToggle", "journal_share_feelings", TextFormat::Title);
  share.notesToggle =
      &SwitchKnob::Row(switches, 4, "notesToggle", "journal_share_notes", TextFormat::Title);
  share.journalText = &AddJournalText(column);

  Engine::Node& bar = view.AddChild("bottomBar");
  // The anchors span the view's width at its bottom edge, so the width of 0 below adds nothing to
  // that span and only the height counts.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSize({0, kBottomBar});
  share.shareButton = &PanelCard::PrimaryButton(bar, "shareButton", "share", Theme::Space::XL);
  share.backButton = &back;
}

void JournalShareScene::Register() {
  Engine::SceneRegistry::Register(kName, &JournalShareScene::Build);
}

}  // namespace Application::Core::View::Screens::Journal
