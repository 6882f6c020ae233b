#pragma once

#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Application::Core::View::Widgets::Dock {

// One entry of the dock: an icon with its caption that opens one of the main screens. It shows
// itself focused while the scene on screen is its own, which it tells by the scene's name
// starting with `scenePrefix` ("Journal" for "JournalScene").
class WidgetDockButtonView : public Engine::Component {
 public:
  // Layout-set fields.
  std::string scenePrefix;
  Engine::Button* button = nullptr;
  Engine::Node* icon = nullptr;
  Engine::Label* caption = nullptr;

  // The icon at full strength when focused, faded otherwise; the caption in Ink or InkSoft, so
  // both states stay readable.
  void SetFocus(bool focus);
  bool HasFocus() const { return focus_; }
  // The clicks of the button; none when the layout gave no button.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;

 protected:
  void OnShow() override;

 private:
  bool focus_ = false;
};

}  // namespace Application::Core::View::Widgets::Dock
