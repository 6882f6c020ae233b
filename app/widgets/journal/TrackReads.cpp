/*
 * Forwards each read to an action fetched from ActionProvider during the call; no result is kept
 * here, so a caller that wants to see later changes has to read again.
 */
#include "app/widgets/journal/TrackReads.h"

#include "app/infra/providers/ActionProvider.h"

namespace Application::Core::View::Widgets::Journal {

using Infra::Providers::ActionProvider;

std::vector<Domain::Tracks::DailyTrack> TrackReads::LastTracks(int amount) {
  return ActionProvider::GetLastTracks()->Execute(amount);
}

std::vector<Domain::Tracks::DailyTrack> TrackReads::MonthTracks(
    const Morvane::Utils::DateTime& date) {
  return ActionProvider::GetMonthTracks()->Execute(date);
}

Domain::Tracks::DailyTrack TrackReads::DailyTrack(const Morvane::Utils::DateTime& date) {
  return ActionProvider::GetDailyTrack()->Execute(date);
}

}  // namespace Application::Core::View::Widgets::Journal
