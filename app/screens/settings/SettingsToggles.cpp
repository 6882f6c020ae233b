/*
 * Connects a switch on the settings screen to one stored choice. On creation the base class takes
 * the switch from the layout or from its own node, sets it from IsOn() and from then on passes
 * each change to Switch(); the subclasses supply only that pair.
 */
#include "app/screens/settings/SettingsToggles.h"

#include "app/domain/activities/UrgeCheck.h"
#include "libs/sounds/SoundService.h"
#include "libs/storage/StorageService.h"
#include "libs/vibrations/VibrationService.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Settings {

using Morvane::Sounds::SoundService;
using Morvane::Vibrations::VibrationService;

void SettingsToggle::OnCreate() {
  if (!toggle) toggle = GetNode().GetComponent<Meta::Shared::SimpleToggle>();
  if (!toggle) return;
  // Set before subscribing, so a change reported by this call has no listener here yet.
  toggle->SetEnabled(IsOn());
  Own(toggle->OnChanged().Subscribe([this](bool on) { Switch(on); }));
}

bool SettingsMusicToggle::IsOn() const { return SoundService::IsMusicEnabled(); }
void SettingsMusicToggle::Switch(bool on) { SoundService::EnableMusic(on); }

bool SettingsSoundToggle::IsOn() const { return SoundService::IsSoundEnabled(); }
void SettingsSoundToggle::Switch(bool on) { SoundService::EnableSound(on); }

bool SettingsVibrateToggle::IsOn() const { return VibrationService::IsEnabled(); }
void SettingsVibrateToggle::Switch(bool on) { VibrationService::SetEnable(on); }

bool SettingsUrgeCheckToggle::IsOn() const { return Domain::Activities::UrgeCheck::IsEnabled(); }
// Reading goes through UrgeCheck while writing goes straight to storage, so both have to keep to
// kEnabledKey.
void SettingsUrgeCheckToggle::Switch(bool on) {
  Morvane::Storage::StorageService::SaveBool(Domain::Activities::UrgeCheck::kEnabledKey, on);
}

}  // namespace Application::Core::View::Screens::Settings
