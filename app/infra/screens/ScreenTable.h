#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libs/navigation/NavigationType.h"

namespace Application::Core::Infra {

// Every screen of the app in one table: its id, the scene that shows it and how a navigation
// to it enters the history (Set starts a new history, Add goes on top, Skip is passed over by
// back). The navigation provider opens screens from it and the placeholders stand in for the
// scenes of it that are not built yet, so the two can never list different screens.
class ScreenTable {
 public:
  struct Screen {
    std::string id;
    std::string scene;
    Morvane::Navigation::NavigationType type;
  };

  // The screens with a fixed scene, in table order.
  static const std::vector<Screen>& Fixed();
  // The fixed screen with this id; throws std::out_of_range for an id the table does not hold.
  static const Screen& Get(std::string_view id);

  // The learning screens take their scene from the learning's type ("Quote" -> "QuoteScene").
  static const std::vector<std::string>& LearningTypes();
  static Screen Learning(std::string_view learningType);
  // Each activity has a screen of its own ("Breath" -> "activity_Breath", "BreathScene").
  static Screen Activity(std::string_view activityId);

  // Every screen: the fixed ones, then every learning type and every activity.
  static std::vector<Screen> All();
};

}  // namespace Application::Core::Infra
