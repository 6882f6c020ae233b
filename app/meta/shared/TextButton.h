#pragma once

#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace Application::Meta::Shared {

// A button with a caption and an optional icon, both set by the layout. When `button` is left
// empty the button on the component's own node is used.
class TextButton : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  Engine::Label* title = nullptr;
  Engine::Image* icon = nullptr;

  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;
  void SetText(std::string text);
  void HideIcon();

 protected:
  void OnCreate() override;
};

}  // namespace Application::Meta::Shared
