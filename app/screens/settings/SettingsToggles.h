#pragma once

#include "app/meta/shared/SimpleToggle.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Settings {

// A settings switch over one stored choice. When created it shows the stored state without
// writing it back; each change is stored at once, there is no save step.
class SettingsToggle : public Engine::Component {
 public:
  // Template field.
  Meta::Shared::SimpleToggle* toggle = nullptr;

 protected:
  void OnCreate() override;
  virtual bool IsOn() const = 0;
  virtual void Switch(bool on) = 0;
};

// Background music, through the sound service.
class SettingsMusicToggle : public SettingsToggle {
 protected:
  bool IsOn() const override;
  void Switch(bool on) override;
};

// Sound effects, through the sound service.
class SettingsSoundToggle : public SettingsToggle {
 protected:
  bool IsOn() const override;
  void Switch(bool on) override;
};

// Vibration, through the vibration service.
class SettingsVibrateToggle : public SettingsToggle {
 protected:
  bool IsOn() const override;
  void Switch(bool on) override;
};

// Whether coming back from activities asks if the urge has passed.
class SettingsUrgeCheckToggle : public SettingsToggle {
 protected:
  bool IsOn() const override;
  void Switch(bool on) override;
};

}  // namespace Application::Core::View::Screens::Settings
