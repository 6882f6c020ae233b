/*
 * Reads today's track on showing, then uses that one answer for both the alert mark and the
 * repeating beat. Derived views supply the two nodes, and either may be null, in which case its
 * effect is skipped.
 */
#include "app/widgets/journal/TodayReminder.h"

#include <memory>

#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/TrackReads.h"
#include "core/reactivex/Observables.h"
#include "core/time/DateTime.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Journal {

bool TodayReminder::IsCompleted() const { return GetDailyTrack().IsCompleted(); }

Domain::Tracks::DailyTrack TodayReminder::GetDailyTrack() const {
  return Widgets::Journal::TrackReads::DailyTrack(Morvane::Utils::DateTime::Now());
}

void TodayReminder::OnShow() {
  const bool isCompleted = IsCompleted();
  ShowAlert(isCompleted);
  StartBeating(isCompleted);
}

void TodayReminder::ShowAlert(bool isCompleted) {
  if (Engine::Node* alert = AlertNode()) alert->SetActive(!isCompleted);
}

void TodayReminder::StartBeating(bool isCompleted) {
  OwnWhileShown(Morvane::Reactivex::Observables::Interval(kBeatInterval)
                    .Subscribe([this, isCompleted](int64_t) {
                      // The flag is captured by value, so a timer started for a completed day
                      // keeps ticking without beating, and a later check-in changes nothing until
                      // the next showing.
                      if (!isCompleted) Beat();
                    }));
}

void TodayReminder::Beat() {
  if (Engine::Node* button = CheckInNode()) {
    Morvane::Utils::UI::AnimationExtensions::Beat(*button, 0, kBeatDuration, kBeatScale);
  }
}

void TodayReminder::OpenTodayTrack() const {
  // Reads the track afresh instead of reusing the answer from OnShow, so the screen opens on the
  // current one.
  Infra::Providers::NavigationProvider::Track(
      std::make_shared<Domain::Tracks::DailyTrack>(GetDailyTrack()));
}

}  // namespace Application::Core::View::Widgets::Journal
