/*
 * Takes the row's look from today's track when shown and passes that track on at a tap. Both go
 * through GetDailyTrack, which reads the clock at each call, so a tap after midnight asks for the
 * new day even though the look dates from before.
 */
#include "app/widgets/daily/WidgetPanelDailyViewTrack.h"

#include <memory>
#include <stdexcept>

namespace Application::Core::View::Widgets::Daily {

using Domain::Tracks::DailyTrack;

void WidgetPanelDailyViewTrack::OnShow() {
  if (!button) throw std::logic_error("WidgetPanelDailyViewTrack has no button");
  button->SetCompleted(IsCompleted());
  OnTrack();
}

void WidgetPanelDailyViewTrack::OnTrack() {
  OwnWhileShown(button->OnClick().Subscribe([this] { GoToTrack(); }));
}

bool WidgetPanelDailyViewTrack::IsCompleted() const { return GetDailyTrack().IsCompleted(); }

DailyTrack WidgetPanelDailyViewTrack::GetDailyTrack() const {
  const Morvane::Utils::DateTime now = Morvane::Utils::DateTime::Now();
  // Without getDailyTrack, a new track for now takes its place.
  return getDailyTrack ? getDailyTrack(now) : DailyTrack(now);
}

void WidgetPanelDailyViewTrack::GoToTrack() {
  // Shared, so the check-in and the custom-tag screen above it edit one object.
  if (openTrack) openTrack(std::make_shared<DailyTrack>(GetDailyTrack()));
}

}  // namespace Application::Core::View::Widgets::Daily
