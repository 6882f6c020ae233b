#include "app/actions/RandomActivity.h"

namespace Application::Core::Actions {

using Domain::Activities::Activity;

RandomActivity::RandomActivity(Enter enter) : enter_(std::move(enter)) {
  for (const Activity& activity : Activity::All()) activities_.Add(activity);
  activities_.Shuffle();
}

const Activity& RandomActivity::GetActivity() { return activities_.Next(); }

void RandomActivity::Execute() {
  // Copied first: entering may run code that picks again.
  std::string id = GetActivity().GetId();
  if (enter_) enter_(id);
}

}  // namespace Application::Core::Actions
