#pragma once

#include <functional>
#include <string_view>

#include "app/domain/activities/Activity.h"
#include "libs/utils/CycleList.h"

namespace Application::Core::Actions {

// "Try another": the whole catalogue in one order shuffled once per run, walked round by a
// cursor. Thirteen picks in a row give each activity once, then the same order comes again.
// The first pick is the second of the shuffled order (CycleList::Next moves before it reads).
// It does not avoid the activity on screen: a repeat is rare and harmless.
class RandomActivity {
 public:
  using Enter = std::function<void(std::string_view activityId)>;

  // `enter` opens an activity by id (NavigationProvider::Activity in the app).
  explicit RandomActivity(Enter enter);

  const Domain::Activities::Activity& GetActivity();
  // Opens the next pick.
  void Execute();

 private:
  Enter enter_;
  Morvane::Utils::CycleList<Domain::Activities::Activity> activities_;
};

}  // namespace Application::Core::Actions
