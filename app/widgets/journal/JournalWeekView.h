#pragma once

#include "app/domain/tracks/DailyTrack.h"
#include "app/widgets/journal/JournalDays.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The strip of the last seven days, oldest first and today last, rebuilt every time it is shown
// so a check-in saved elsewhere shows at once.
class JournalWeekView : public Engine::Component {
 public:
  // Template fields.
  JournalDayTemplate journalDayTemplate;
  Engine::Node* weekTracksContainer = nullptr;

  static constexpr int kDays = 7;

  void AddDays();
  void AddCalendarDay(const Domain::Tracks::DailyTrack& track);
  void ClearDays();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Journal
