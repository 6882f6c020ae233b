/*
 * Puts the journal screen together from the ScreenPage, PanelCard and JournalPanels builders and
 * hands JournalView the three parts it drives. Cards go into the column one after another, while
 * the title, share button and dock are built on the view itself. Register makes Build known under
 * the scene's name.
 */
#include "app/screens/journal/JournalScene.h"

#include "app/screens/journal/JournalView.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "app/widgets/journal/JournalPanels.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Journal {

namespace Theme = Engine::Theme;
using Widgets::Journal::JournalPanels;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;

void JournalScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "JournalView");
  ScreenPage::Title(view, "journal_title", false);
  Engine::Button& share = ScreenPage::IconButton(view, "shareJournal", "pictures/share.svg", 1);
  // The dock's height is passed here so that the column leaves room for the dock built below.
  Engine::Node& column = ScreenPage::Column(view, Theme::DockHeight);

  // Today's check-in sits alone in a slim card above the calendars, where the eye lands first.
  constexpr float kTodayHeight = Theme::PrimaryButtonHeight + 2 * Theme::Space::L;
  // The height is the button plus Space::L above and below, matching the L given to PrimaryButton.
  Engine::Node& today = PanelCard::Build(column, "todayCard", kTodayHeight);
  Engine::Button& checkIn =
      PanelCard::PrimaryButton(today, "dailyTrack", "track_todo_checkin", Theme::Space::L);
  // Hung from the button's node, so it goes wherever the button goes.
  Engine::Node& alert = JournalPanels::AddAlertIcon(checkIn.GetNode());

  JournalPanels::BuildWeekCard(column);
  JournalPanels::BuildMonthCard(column);
  JournalPanels::BuildWidgetPanelJournalShare(column);
  JournalPanels::BuildWidgetPanelJournalPrivate(column);
  Widgets::Dock::WidgetDockLayout::Build(view);

  auto& journal = view.AddComponent<JournalView>();
  journal.shareJournal = &share;
  journal.dailyTrack = &checkIn;
  journal.alertIcon = &alert;
}

void JournalScene::Register() { Engine::SceneRegistry::Register(kName, &JournalScene::Build); }

}  // namespace Application::Core::View::Screens::Journal
