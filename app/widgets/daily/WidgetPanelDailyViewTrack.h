#pragma once

#include <functional>

#include "app/domain/tracks/DailyTrack.h"
#include "app/widgets/daily/WidgetPanelDailyViewButton.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Daily {

// Today's check-in to-do: done once today's track holds a tag or a note. A tap reads today's
// track again and opens the check-in with it.
class WidgetPanelDailyViewTrack : public Engine::Component {
 public:
  WidgetPanelDailyViewButton* button = nullptr;

  // Collaborators, set by the layout from the app's actions (tests set stand-ins).
  std::function<Domain::Tracks::DailyTrack(const Morvane::Utils::DateTime&)> getDailyTrack;
  // Opens the check-in with the track (NavigationProvider::Track in the app).
  std::function<void(std::shared_ptr<Domain::Tracks::DailyTrack>)> openTrack;

  void OnTrack();
  bool IsCompleted() const;
  Domain::Tracks::DailyTrack GetDailyTrack() const;
  void GoToTrack();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Daily
