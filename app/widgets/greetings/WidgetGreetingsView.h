#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Label;
}

namespace Application::Core::View::Widgets::Greetings {

// The greeting at the top of home, chosen by the hour of the local time when the screen is
// shown: morning from 06:00, afternoon from 12:00, evening from 18:00 and through the night
// until 06:00. It keeps its text while the screen stays open.
class WidgetGreetingsView : public Engine::Component {
 public:
  // Layout-set field.
  Engine::Label* greetingsText = nullptr;

  // The greeting for the current local hour, in the current language.
  static std::string GetMessage();
  static std::string GetMessage(int hour);
  static std::string GoodMorning();
  static std::string GoodAfternoon();
  static std::string GoodEvening();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Greetings
