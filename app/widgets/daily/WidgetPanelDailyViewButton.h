#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Daily {

// The look of one daily to-do: a coloured stripe, the task's icon, its name and a tick. Green
// with the tick when done, soft red with the icon while still to do.
class WidgetPanelDailyViewButton : public Engine::Component {
 public:
  static constexpr float kHeight = 136;

  // Builds a to-do row named "button" filling the width of `parent`.
  static WidgetPanelDailyViewButton& Create(Engine::Node& parent, const char* iconSource,
                                            const char* textKey);

  // Template fields.
  Engine::Image* icon = nullptr;
  Engine::Panel* line = nullptr;
  Engine::Node* tick = nullptr;
  Engine::Button* button = nullptr;
  Engine::Label* text = nullptr;

  void SetCompleted(bool value);
  bool IsShownCompleted() const { return completed_; }
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;

 private:
  bool completed_ = false;
};

}  // namespace Application::Core::View::Widgets::Daily
