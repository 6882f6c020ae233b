#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Journal {

// The way into the journal share screen.
class WidgetPanelJournalShareView : public Engine::Component {
 public:
  // Template field.
  Engine::Button* shareButton = nullptr;

  void Share() const;
  void OnClick();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Journal
