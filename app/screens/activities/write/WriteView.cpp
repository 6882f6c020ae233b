/*
 * Saves the written text into today's track, at most once for each view.
 */
#include "app/screens/activities/write/WriteView.h"

#include "app/domain/activities/WrittenNotes.h"

namespace Application::Core::View::Screens::Activities::Write {

void WriteView::OnShow() {
  if (saveButton) OwnWhileShown(saveButton->OnClick().Subscribe([this] { Save(); }));
}

void WriteView::Save() {
  if (saved_ || !notesInput || !getDailyTrack || !saveDailyTrack) return;
  // Loaded afresh on every press into a local copy. After a refused save that copy is dropped, so
  // another try does not start from notes that already hold the text.
  Domain::Tracks::DailyTrack track = getDailyTrack(Morvane::Utils::DateTime::Now());
  track.SetNotes(Domain::Activities::WrittenNotes::Append(track.GetNotes(), notesInput->Text()));
  if (!saveDailyTrack(track)) {
    if (showNotSavedDialog) showNotSavedDialog();
    return;
  }
  saved_ = true;
  if (saveButton) saveButton->SetInteractable(false);
  if (showSavedDialog) showSavedDialog();
}

}  // namespace Application::Core::View::Screens::Activities::Write
