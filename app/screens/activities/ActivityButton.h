#pragma once

#include <string>

#include "libs/reactivex/Observable.h"
#include "libs/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Activities {

// One entry of the activities list: a card with the activity's icon and title.
class ActivityButton : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  Engine::Label* titleText = nullptr;

  void SetTitle(std::string text);
  // The presses of the card.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnEnter() const;
};

}  // namespace Application::Core::View::Screens::Activities
