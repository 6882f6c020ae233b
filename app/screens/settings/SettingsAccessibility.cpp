/*
 * Connects two settings rows to the app's text scale and spoken-touch setting. The size row keeps
 * no value of its own: it reads the live scale from TextSystem both for the percentage it shows
 * and for working out the next size.
 */
#include "app/screens/settings/SettingsAccessibility.h"

#include "app/domain/accessibility/SpeakTouch.h"
#include "app/domain/accessibility/TextSize.h"
#include "app/screens/settings/SettingsScene.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TextSystem.h"

namespace Application::Core::View::Screens::Settings {

using Domain::Accessibility::SpeakTouch;
using Domain::Accessibility::TextSize;

void SettingsTextSizeView::OnCreate() {
  SettingsButton::OnCreate();
  if (valueText) valueText->SetText(TextSize::Percent(Engine::TextSystem::Scale()));
}

void SettingsTextSizeView::OnClick() {
  const float next = TextSize::Next(Engine::TextSystem::Scale());
  TextSize::Save(next);
  // The scale has to change before the scene loads again, because the rows read it while they are
  // built.
  Engine::TextSystem::SetScale(next);
  // Rows take their height from the text size when they are built.
  if (Engine::Stage* stage = Engine::Stage::Current()) stage->LoadScene(SettingsScene::kName);
}

bool SettingsSpeakToggle::IsOn() const { return SpeakTouch::IsEnabled(); }
void SettingsSpeakToggle::Switch(bool on) { SpeakTouch::SetEnabled(on); }

}  // namespace Application::Core::View::Screens::Settings
