/*
 * Puts the localized version text, built from the version constant, into the label set by the
 * layout or found on the same node.
 */
#include "app/screens/settings/VersionView.h"

#include "Version.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Settings {

void VersionView::OnCreate() {
  if (!_text) _text = GetNode().GetComponent<Engine::Label>();
  if (!_text) return;
  _text->SetText(
      Morvane::Localizations::LocalizationService::GetText("version", Tidewell::kVersion));
}

}  // namespace Application::Core::View::Screens::Settings
