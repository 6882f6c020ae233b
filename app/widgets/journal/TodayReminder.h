#pragma once

#include "app/domain/tracks/DailyTrack.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The gentle nudge shared by the journal screen and its home panel while today's check-in is
// still empty: an alert mark beside the check-in button and the button beating every five
// seconds. Whether today is done is read once each time the element is shown, not watched.
class TodayReminder : public Engine::Component {
 public:
  static constexpr double kBeatInterval = 5;
  static constexpr float kBeatDuration = 0.2f;
  static constexpr float kBeatScale = 1.05f;

  // Today's track: notes or at least one tag.
  bool IsCompleted() const;
  // Today's track as stored now (a new empty one dated now when there is none).
  Domain::Tracks::DailyTrack GetDailyTrack() const;
  void StartBeating(bool isCompleted);
  void ShowAlert(bool isCompleted);
  void Beat();
  // Opens the check-in screen on today's track, read at the moment of the call.
  void OpenTodayTrack() const;

 protected:
  // The derived view's check-in button node and alert mark (set by the layout).
  virtual Engine::Node* CheckInNode() const = 0;
  virtual Engine::Node* AlertNode() const = 0;

  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Journal
