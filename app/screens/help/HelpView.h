#pragma once

#include <string>

#include "app/domain/help/CrisisDirectory.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Help {

// The crisis help screen: the emergency number of the person's country for danger right now,
// then every crisis line of that country with a call button and, where the line takes texts, a
// text button; the country can be changed at the bottom.
//
// The country is the one stored under "help_country", else the region of the device language.
// When neither names a country of the bundled list, the country list opens first; a chosen country
// is stored. Only numbers from the bundled list are ever shown or dialled, and every call or text
// goes through CallNumber's checked path.
class HelpView : public Engine::Component {
 public:
  static constexpr const char* kCountryKey = "help_country";

  // Template fields.
  Engine::Button* backButton = nullptr;
  // The scrolling column that the cards are built into.
  Engine::Node* column = nullptr;

  // The country whose lines are shown, empty while the country list is up.
  const std::string& Country() const { return country_; }
  void ShowLines(const std::string& country);
  void ShowCountries();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Clear();
  void AddEmergency(const std::string& number);
  void AddLine(int index, const Domain::Help::CrisisLine& line);
  void AddCountryButton();
  void Choose(const std::string& country);

  std::string country_;
};

}  // namespace Application::Core::View::Screens::Help
