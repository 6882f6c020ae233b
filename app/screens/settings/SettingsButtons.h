#pragma once

#include "app/meta/shared/TextButton.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Settings {

// A settings row that does one thing when clicked. The click is subscribed when the component
// is created and ends with the screen; so does any work the click started (a dialog).
class SettingsButton : public Engine::Component {
 public:
  // Template field.
  Meta::Shared::TextButton* button = nullptr;

 protected:
  void OnCreate() override;
  virtual void OnClick() = 0;
};

// Opens the language screen, which comes back here.
class SettingsLanguageButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the passcode lock settings.
class SettingsPasscodeButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the cloud backups.
class SettingsBackupButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Starts a new harm-free count after the user confirms.
class SettingsResetCounterButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Shares a few words about the app with its link.
class SettingsShareButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the journal share screen.
class SettingsShareJournalButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the privacy policy in the browser.
class SettingsPrivacyButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the terms of service in the browser.
class SettingsTermsButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens a prepared mail to the makers.
class SettingsFeedbackButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Logs the review request and opens the app's store page.
class SettingsReviewButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the crisis lines.
class SettingsHelpButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the person's safety plan.
class SettingsSafetyPlanButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Opens the person's hope box.
class SettingsHopeBoxButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Writes a readable copy of everything the app keeps and says where it is.
class SettingsExportDataButton : public SettingsButton {
 protected:
  void OnClick() override;
};

// Asks first, then opens the screen that deletes everything.
class SettingsDeleteDataButton : public SettingsButton {
 protected:
  void OnClick() override;
};

}  // namespace Application::Core::View::Screens::Settings
