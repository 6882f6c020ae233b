/*
 * Turns the stored check-ins into one plain-text journal and passes that text on for sharing.
 * Showing the screen wires the two buttons and the switches, then writes the text once; each later
 * switch change reads the tracks again and rewrites the label. The label is the only place the
 * result is kept, so sharing sends whatever it holds at the moment of the tap.
 */
#include "app/screens/journal/JournalShareView.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/TrackReads.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"

namespace Application::Core::View::Screens::Journal {
namespace {

using Morvane::Localizations::LocalizationService;
using Morvane::Utils::StringEx;

// A switch the layout did not set counts as off, so its line is left out.
bool IsOn(const Meta::Shared::SimpleToggle* toggle) { return toggle && toggle->IsEnabled(); }

// Pads the day for its localisation key: 5 gives "05" and 15 stays "15".
std::string TwoDigits(int value) {
  std::string digits = std::to_string(value);
  if (value < 10) digits.insert(0, 1, '0');
  return digits;
}

}  // namespace

void JournalShareView::OnCreate() {
  // The switches are not checked here because Toggles and IsOn both accept null ones.
  if (!shareButton || !backButton || !journalText)
    throw std::logic_error("JournalShareView is missing a layout field");
}

void JournalShareView::OnShow() {
  OwnWhileShown(shareButton->OnClick().Subscribe([this] { Share(); }));
  OwnWhileShown(backButton->OnClick().Subscribe([this] { Back(); }));
  for (Meta::Shared::SimpleToggle* toggle : Toggles()) {
    // The new value is ignored: WriteJournal reads the state of every switch for itself.
    OwnWhileShown(toggle->OnChanged().Subscribe([this](bool) { ShowJournal(); }));
  }
  // No switch has changed yet, so the first text has to be written here.
  ShowJournal();
}

std::vector<Meta::Shared::SimpleToggle*> JournalShareView::Toggles() const {
  std::vector<Meta::Shared::SimpleToggle*> toggles;
  for (auto* toggle : {harmToggle, difficultyToggle, concernsToggle, feelingsToggle, notesToggle}) {
    if (toggle) toggles.push_back(toggle);
  }
  return toggles;
}

void JournalShareView::ShowJournal() {
  journalText->SetText(WriteJournal(Widgets::Journal::TrackReads::LastTracks(kDays)));
}

std::string JournalShareView::WriteJournal(
    const std::vector<Domain::Tracks::DailyTrack>& tracks) const {
  std::string text;
  // A switched-on line is written even when its part is empty.
  const auto line = [&text](const Meta::Shared::SimpleToggle* toggle, const char* key,
                            const std::string& value) {
    if (IsOn(toggle)) text += LocalizationService::GetText(key, value) + "\n";
  };
  for (const auto& track : tracks) {
    // An unfinished day is skipped before its date is written, so it leaves no heading or blank
    // line behind.
    if (!track.IsCompleted()) continue;
    text +=
        LocalizationService::GetText("journal_date_x", GetDateLocalized(track.GetDate())) + "\n";
    line(harmToggle, "journal_harm_x", ToString(track.GetTags("harm")));
    line(difficultyToggle, "journal_difficulty_x", ToString(track.GetTags("difficulty")));
    line(concernsToggle, "journal_concerns_x", ToString(track.GetTags("concern")));
    line(feelingsToggle, "journal_feelings_x", ToString(track.GetTags("feeling")));
    line(notesToggle, "journal_notes_x", track.GetNotes());
    text += "\n";
  }
  return text;
}

// The day number is a localisation key as well: the 5th looks up "05", and weekday and month look
// up their names with "_long" added.
std::string JournalShareView::GetDateLocalized(const Morvane::Utils::DateTime& date) {
  const std::string weekDay = Morvane::Utils::DayOfWeekName(date.DayOfWeek());
  const std::string month = Morvane::Utils::MonthName(date.Month());
  return StringEx::ToTitleCase(LocalizationService::GetText(weekDay + "_long")) + ", " +
         LocalizationService::GetText(TwoDigits(date.Day())) + " " +
         StringEx::ToTitleCase(LocalizationService::GetText(month + "_long"));
}

std::string JournalShareView::ToString(const std::vector<Domain::Tags::TagPtr>& tags) {
  std::string text;
  for (size_t i = 0; i < tags.size(); ++i) {
    // The comma goes before each tag but the first, so no tags give an empty string and three tags
    // give two commas.
    if (i > 0) text += ",";
    text += tags[i]->Localize();
  }
  return text;
}

void JournalShareView::Share() const {
  Infra::Providers::ActionProvider::ShareJournal()->Execute(journalText->Text());
}

void JournalShareView::Back() const { Infra::Providers::NavigationProvider::Back(); }

}  // namespace Application::Core::View::Screens::Journal
