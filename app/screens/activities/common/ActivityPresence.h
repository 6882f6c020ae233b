#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities {

// Sits on the root of every activity screen and tells the urge check how long activities were on
// screen (frame time, so virtual time in tests counts the same).
class ActivityPresence : public Engine::Component {
 public:
  explicit ActivityPresence(std::string activityId) : activityId_(std::move(activityId)) {}

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  std::string activityId_;
};

}  // namespace Application::Core::View::Screens::Activities
