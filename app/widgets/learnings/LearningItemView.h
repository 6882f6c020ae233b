#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Learnings {

// One item card: the date it was received, its title and the card itself as the open button.
// The large card shows the title in Title type (today's item), the small one in Body.
class LearningItemView : public Engine::Component {
 public:
  // Builds a Surface card named `name` as the last child of `parent` (a vertical layout group).
  static LearningItemView& Build(Engine::Node& parent, const std::string& name, bool large);

  // Template fields.
  Engine::Label* dateText = nullptr;
  Engine::Label* messageText = nullptr;
  Engine::Button* openButton = nullptr;

  // "Monday, 05 March" in the current language.
  void SetDate(const Morvane::Utils::DateTime& date);
  void SetMessage(const std::string& text);
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnOpen() const;

  static std::string DateText(const Morvane::Utils::DateTime& date);
};

}  // namespace Application::Core::View::Widgets::Learnings
