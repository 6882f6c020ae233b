#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Application::Core::Domain::Activities {

// One calming activity of the fixed catalogue: its id (the stem of its screen id and scene name,
// "Breath" opens "activity_Breath" in "BreathScene") and its title in the language that was
// active when the catalogue was first used. Titles do not follow a later language switch in the
// same run, so a list that is on screen never changes under the user's finger.
class Activity {
 public:
  Activity(std::string id, std::string title) : id_(std::move(id)), title_(std::move(title)) {}

  // The thirteen activities in catalogue order, the order of the buttons on the activities
  // screen. Built once, at first use.
  static const std::vector<Activity>& All();
  // The entry with this id (exact, case-sensitive). An id outside the catalogue is a programming
  // error and throws std::invalid_argument.
  static const Activity& Get(std::string_view id);
  // The catalogue's ids in order, without building the titles.
  static const std::vector<std::string>& Ids();
  // The phrase key of an activity's title: "activity_" and the id in lower case.
  static std::string TitleKey(std::string_view id);

  const std::string& GetId() const { return id_; }
  const std::string& GetTitle() const { return title_; }
  bool operator==(const Activity& other) const { return id_ == other.id_; }

 private:
  std::string id_;
  std::string title_;
};

}  // namespace Application::Core::Domain::Activities
