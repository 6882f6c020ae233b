/*
 * Takes the pending notice about unreadable check-ins and, if there is one, fills a localized
 * one-button dialog from it.
 */
#include "app/actions/ShowTracksNotice.h"

#include "app/domain/tracks/UnreadableTracksNotice.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/preferences/SqlitePreferencesStore.h"

namespace Application::Core::Actions {

using Morvane::Localizations::LocalizationService;

ShowTracksNotice::ShowTracksNotice(std::optional<std::filesystem::path> dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

bool ShowTracksNotice::Execute() const {
  const std::optional<Domain::Tracks::UnreadableTracksNotice::Notice> notice =
      Domain::Tracks::UnreadableTracksNotice::Take();
  if (!notice) return false;
  // With a folder named data the message says data/prefs.sqlite3; without a folder it gives the
  // bare file name.
  const std::string where =
      dataFolder_ ? (*dataFolder_ / "prefs.sqlite3").string() : std::string("prefs.sqlite3");
  Morvane::Dialogs::DialogService::ShowDialog(
      LocalizationService::GetText("tracks_unreadable"),
      LocalizationService::GetText("tracks_unreadable_where", notice->keptAs, where),
      LocalizationService::GetText("accept"))
      .Subscribe();
  // Depends on the notice alone: how the dialog ends is not looked at.
  return true;
}

}  // namespace Application::Core::Actions
