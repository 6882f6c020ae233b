#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities {

// The layout of "ActivitiesScene": the back arrow, the question, three round shortcuts (random,
// card, call), "Talk to someone now", then the activities in two columns in a scrolling page,
// with the dock at the bottom.
//
// Nodes: "ActivitiesView" with "backButton", "title", "randomButton", "cardButton",
// "callButton", "helpButton" and "activitiesContainer", whose children are named by activity
// id ("Breath" ... "Focus"), each with "icon" and "titleText".
class ActivitiesScene {
 public:
  static constexpr const char* kName = "ActivitiesScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities
