#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/screens/activities/ActivityButton.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

class UrgeCheckSheet;

// The screen the urge button and the dock open: the shortcuts (random, card, call, crisis help)
// and one button per activity of the catalogue, built afresh each time the screen is shown and
// faded in one after another (the n-th from 0.4 + 0.2 n seconds). Coming back after a minute or
// more in activities, it asks "Has the urge passed?" in a sheet on the overlay.
//
// The back key is handled here: it closes the sheet when one is open, else goes back.
class ActivitiesView : public Engine::Component {
 public:
  static constexpr float kFirstDelay = 0.4f;
  static constexpr float kDelayStep = 0.2f;
  static constexpr float kFadeSeconds = 0.2f;

  // Layout fields.
  Engine::Button* randomButton = nullptr;
  Engine::Button* cardButton = nullptr;
  Engine::Button* callButton = nullptr;
  Engine::Button* backButton = nullptr;
  Engine::Button* helpButton = nullptr;
  // The person's own safety plan and hope box.
  Engine::Button* planButton = nullptr;
  Engine::Button* hopeBoxButton = nullptr;
  Engine::Node* activitiesContainer = nullptr;
  // The button template: builds one ActivityButton for `activityId` inside `parent`.
  std::function<ActivityButton&(Engine::Node& parent, const std::string& activityId)>
      buttonTemplate;

  // Collaborators (the scene sets the app's; tests may set stand-ins).
  std::function<void()> random, card, call, back, help, plan, hopeBox;
  std::function<void(std::string_view activityId)> enter;

  // The open urge sheet, or null.
  UrgeCheckSheet* Sheet() const { return sheet_; }

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void BuildButtons();
  void AskIfTheUrgePassed();
  void CloseSheet();

  UrgeCheckSheet* sheet_ = nullptr;
};

}  // namespace Application::Core::View::Screens::Activities
