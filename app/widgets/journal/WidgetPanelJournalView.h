#pragma once

#include "app/widgets/journal/TodayReminder.h"
#include "platform/engine/Button.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The journal card on home: the week strip, today's check-in button (nudging while today is
// empty) and a "more" button into the journal screen.
class WidgetPanelJournalView : public TodayReminder {
 public:
  // Template fields.
  Engine::Button* dailyTrackButton = nullptr;
  Engine::Button* moreButton = nullptr;
  Engine::Node* alertIcon = nullptr;

  void OpenJournal() const;
  void OnDailyTrack();
  void OnMore();

 protected:
  Engine::Node* CheckInNode() const override;
  Engine::Node* AlertNode() const override { return alertIcon; }
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Journal
