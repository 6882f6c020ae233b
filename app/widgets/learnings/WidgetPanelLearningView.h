#pragma once

#include <functional>

#include "app/widgets/learnings/DailyLearning.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Widgets::Learnings {

// A home panel with one learning and a more button that opens it. As the learning panel it
// shows today's item of any type; as the quote panel (`onlyQuotes`) today's quote. Either one
// hands out the day's quote when it is shown first on a day.
class WidgetPanelLearningView : public Engine::Component {
 public:
  // Template fields.
  Engine::Label* learnText = nullptr;
  Engine::Button* moreButton = nullptr;
  bool onlyQuotes = false;

  // Collaborators, set by the layout (tests set stand-ins).
  DailyLearning::GetOwnLearnings getOwnLearnings;
  DailyLearning::AddLearning addLearning;
  std::function<void(const Domain::Learnings::LearningPtr&)> open;

 protected:
  void OnShow() override;

 private:
  Domain::Learnings::LearningPtr shown_;
};

// The same panel under the name the quote card is known by.
class WidgetPanelQuoteView : public WidgetPanelLearningView {
 public:
  WidgetPanelQuoteView() { onlyQuotes = true; }
};

}  // namespace Application::Core::View::Widgets::Learnings
