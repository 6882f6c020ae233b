#pragma once

#include <string>
#include <string_view>

namespace Application::Core::Domain::User {

// Which tutorial steps the user has finished, one bool per step under "tutorial_" + the step
// name. The only step so far is "welcome".
class TutorialRepository {
 public:
  static constexpr std::string_view kWelcome = "welcome";

  // False for a step never marked.
  bool IsDone(std::string_view step) const;
  void MarkDone(std::string_view step);

  static std::string KeyOf(std::string_view step) { return "tutorial_" + std::string(step); }
};

}  // namespace Application::Core::Domain::User
