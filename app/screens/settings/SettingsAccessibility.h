#pragma once

#include "app/screens/settings/SettingsButtons.h"
#include "app/screens/settings/SettingsToggles.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Settings {

// "Text size": each press takes the next size (wrapping from the largest to the smallest),
// stores it and builds the screen again at that size, so the person sees the change at once.
// The row shows the size as a percentage.
class SettingsTextSizeView : public SettingsButton {
 public:
  // Template field.
  Engine::Label* valueText = nullptr;

 protected:
  void OnCreate() override;
  void OnClick() override;
};

// "Speak what I touch": says the name of each control that is focused or pressed.
class SettingsSpeakToggle : public SettingsToggle {
 protected:
  bool IsOn() const override;
  void Switch(bool on) override;
};

}  // namespace Application::Core::View::Screens::Settings
