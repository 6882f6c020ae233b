#pragma once

#include "app/widgets/journal/TodayReminder.h"
#include "platform/engine/Button.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Journal {

// The journal screen: today's check-in button (nudging while today is empty) and the way to the
// journal share screen; the week strip and month calendar on it are views of their own.
class JournalView : public Widgets::Journal::TodayReminder {
 public:
  // Template fields.
  Engine::Button* shareJournal = nullptr;
  Engine::Button* dailyTrack = nullptr;
  Engine::Node* alertIcon = nullptr;

  // Opens today's check-in.
  void Track() const;
  // Opens the journal share screen.
  void GoToJournal() const;
  void OnShareJournal();
  void OnTrack();

 protected:
  Engine::Node* CheckInNode() const override;
  Engine::Node* AlertNode() const override { return alertIcon; }
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Journal
