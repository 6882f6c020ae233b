/*
 * Turns a press on a settings row into one navigation call or one app action.
 * SettingsButton::OnCreate makes the subscription for every row, and the virtual OnClick decides
 * what the press does.
 */
#include "app/screens/settings/SettingsButtons.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Settings {

using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;

void SettingsButton::OnCreate() {
  // A button already set by the scene is kept; otherwise the TextButton on the same node is used.
  // With neither, the row simply gets no click handler.
  if (!button) button = GetNode().GetComponent<Meta::Shared::TextButton>();
  if (!button) return;
  Own(button->OnClick().Subscribe([this] { OnClick(); }));
}

void SettingsLanguageButton::OnClick() { NavigationProvider::Languages(); }

void SettingsPasscodeButton::OnClick() { NavigationProvider::PasscodeSettings(); }

void SettingsBackupButton::OnClick() { NavigationProvider::Backup(); }

void SettingsResetCounterButton::OnClick() {
  Own(ActionProvider::ResetCounter()->Execute().Subscribe());
}

void SettingsShareButton::OnClick() { ActionProvider::ShareApp()->Execute(); }

void SettingsShareJournalButton::OnClick() { NavigationProvider::JournalShare(); }

void SettingsPrivacyButton::OnClick() { ActionProvider::ShowPrivacy()->Execute(); }

void SettingsTermsButton::OnClick() { ActionProvider::ShowTerms()->Execute(); }

void SettingsFeedbackButton::OnClick() { ActionProvider::SendEmail()->Execute(); }

void SettingsReviewButton::OnClick() { ActionProvider::ReviewApp()->Execute(); }

void SettingsHelpButton::OnClick() { NavigationProvider::Help(); }

void SettingsSafetyPlanButton::OnClick() { NavigationProvider::SafetyPlan(); }

void SettingsHopeBoxButton::OnClick() { NavigationProvider::HopeBox(); }

void SettingsExportDataButton::OnClick() {
  Own(ActionProvider::ExportData()->Execute().Subscribe());
}

void SettingsDeleteDataButton::OnClick() {
  // Navigation sits in the callback handed to Ask, so the press itself does not open the delete
  // screen. The callback captures nothing and so does not depend on this row still existing.
  ActionProvider::DeleteAllData()->Ask([] { NavigationProvider::DeleteData(); });
}

}  // namespace Application::Core::View::Screens::Settings
