/*
 * Fills a container with one button per supported language when the view is created, and gives the
 * language buttons and the back button the same way out. The layout has to set its fields before
 * that, because the button template is called during creation.
 */
#include "app/screens/languages/LanguageView.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Languages {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

void LanguageView::OnCreate() {
  if (!backButton || !languageButtonTemplate || !languageContainer) {
    throw std::logic_error("LanguageView is missing a layout field");
  }
  // The children are copied to a separate list first, so that destroying them cannot disturb the
  // loop over the container.
  std::vector<Engine::Node*> old;
  for (const auto& child : languageContainer->Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();

  for (Language language : LocalizationService::GetSupportedLanguages()) {
    Meta::Shared::TextButton& button = languageButtonTemplate(*languageContainer);
    // Named after the language, so scripts and tests tap "Spanish" whatever it is called.
    button.GetNode().SetName(std::string(Morvane::Localizations::ToName(language)));
    button.HideIcon();
    button.SetText(LocalizationService::GetLanguageName(language));
    Own(button.OnClick().Subscribe([this, language] {
      // The language is switched before leaving, so the settings screen opens with it in place.
      LocalizationService::SetApplicationLanguage(language);
      if (openSettings) openSettings();
    }));
  }
  Own(backButton->OnClick().Subscribe([this] {
    if (openSettings) openSettings();
  }));
}

}  // namespace Application::Core::View::Screens::Languages
