/*
 * Ties the labels of a node to the current language. OnCreate registers the object and sets the
 * first text; later Refresh calls come through the service's list or from OnShow, when the
 * language version has moved on.
 */
#include "libs/localizations/ui/Localizable.h"

#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/TextCase.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Morvane::Localizations {

// The service hands out pointers to registered texts, so this one must be gone from its list even
// if OnDestroy did not run.
Localizable::~Localizable() { LocalizationService::RemoveLocalizableText(*this); }

void Localizable::OnCreate() {
  LocalizationService::AddLocalizableText(*this);
  Refresh();
}

void Localizable::OnShow() {
  if (shownVersion_ != LocalizationService::GetLanguageVersion()) Refresh();
}

void Localizable::OnDestroy() { LocalizationService::RemoveLocalizableText(*this); }

// IsCreated comes first so that the node is not asked for before creation.
bool Localizable::IsActiveText() const { return IsCreated() && GetNode().ActiveInHierarchy(); }

void Localizable::Refresh() {
  // Recorded on every refresh, so OnShow does not repeat one already done for this version.
  shownVersion_ = LocalizationService::GetLanguageVersion();
  const std::string text = Format(Localize(key));
  for (const auto& component : GetNode().Components()) {
    if (auto* label = dynamic_cast<Engine::Label*>(component.get())) label->SetText(text);
  }
}

std::string Localizable::Localize(std::string_view key) {
  return LocalizationService::GetText(key);
}

std::string Localizable::Format(const std::string& text) const {
  switch (format) {
    case TextFormat::Title: return Utils::StringEx::ToTitleCase(text);
    case TextFormat::Lower: return TextCase::Lower(text);
    case TextFormat::Upper: return TextCase::Upper(text);
    case TextFormat::None: break;
  }
  return text;
}

}  // namespace Morvane::Localizations
