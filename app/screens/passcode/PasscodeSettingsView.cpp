/*
 * Loads the stored lock settings into the controls and writes them back when the person leaves.
 * Both ways out meet in SaveAndLeave, which either leaves at once, stops at a dialog, or goes on
 * to Store, directly or after the hashing. isSaving_ closes that path while a save runs and after
 * leaving, and isLoaderUp_ remembers whether this view has a loader to hide.
 */
#include "app/screens/passcode/PasscodeSettingsView.h"

#include <optional>
#include <stdexcept>

#include "app/domain/passcode/OffFrame.h"
#include "core/log/Log.h"
#include "core/reactivex/Error.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/mail/MailAddress.h"
#include "platform/passwordhash/PasswordHash.h"

namespace Application::Core::View::Screens::Passcode {

using Domain::Passcode::PasscodeRepository;
using Morvane::Localizations::LocalizationService;
using Morvane::Navigation::NavigationService;
using Morvane::Reactivex::Error;
using Morvane::Utils::UI::Loader;

void PasscodeSettingsView::OnShow() {
  if (!backButton || !passcodeToggle || !biometricsToggle || !recoveryEmailInput ||
      !passcodeInput || !repeatPasscodeInput || !body || !repository) {
    throw std::logic_error("PasscodeSettingsView is missing a layout field");
  }
  // The back key is polled in Update, so that leaving always saves first.
  NavigationService::DisableBack();
  OwnWhileShown(backButton->OnClick().Subscribe([this] { SaveAndLeave(); }));
  passcodeToggle->SetEnabled(repository->IsPasscodeEnabled());
  biometricsToggle->SetEnabled(repository->IsBiometricsEnabled());
  recoveryEmailInput->SetTextWithoutNotify(repository->GetRecoveryEmail());
  // The stored code is not shown. Both fields start empty, which SaveAndLeave reads as keeping the
  // stored one.
  passcodeInput->SetTextWithoutNotify("");
  repeatPasscodeInput->SetTextWithoutNotify("");
  body->SetActive(passcodeToggle->IsEnabled());
  OwnWhileShown(
      passcodeToggle->OnChanged().Subscribe([this](bool enabled) { body->SetActive(enabled); }));
}

void PasscodeSettingsView::Update(float) {
  if (NavigationService::IsBackPressed()) SaveAndLeave();
}

void PasscodeSettingsView::SaveAndLeave() {
  // The back key is polled on every update, so it can come again while the hashing still runs; a
  // second save must not start beside the first.
  if (isSaving_) return;
  // Written before the checks, so this choice is kept even when a dialog holds the person on the
  // screen.
  repository->SetBiometricsEnable(biometricsToggle->IsEnabled());
  if (!passcodeToggle->IsEnabled()) {
    repository->SetPasscodeEnable(false);
    Leave();
    return;
  }
  const std::optional<std::string> address =
      Platform::MailAddress::Parse(recoveryEmailInput->Text());
  if (!address) {
    Alert("invalid_email");
    return;
  }
  const std::string passcode = passcodeInput->Text();
  const std::string repeat = repeatPasscodeInput->Text();
  // Keeping the old code needs both fields empty. With "" and "1234" the length check below fails
  // first and reports an invalid passcode, not a mismatch; "1234" and "1243" get as far as the
  // mismatch.
  const bool keepsStored = passcode.empty() && repeat.empty() && repository->HasPasscodeOriginal();
  if (!keepsStored) {
    if (passcode.size() != kLength) {
      Alert("invalid_passcode");
      return;
    }
    if (repeat != passcode) {
      Alert("passcode_not_match");
      return;
    }
  }
  // Set after the last check, so a failed one leaves the screen ready for another try.
  isSaving_ = true;
  if (keepsStored) {
    Store(*address, "");
    return;
  }
  Loader::Show();
  isLoaderUp_ = true;
  // The hashing works on its own copy of the passcode and touches nothing of the view. The
  // handlers do use the view, which is why the subscription sits in work_ and OnDestroy disposes
  // it.
  work_.Add(Domain::Passcode::OffFrame<std::string>(
                [passcode] { return Platform::PasswordHash::Protect(passcode); })
                .Subscribe(
                    [this, address = *address](const std::string& protectedForm) {
                      Store(address, protectedForm);
                    },
                    [this](const Error& error) {
                      Platform::Log::Error("the passcode could not be protected: " + error.message);
                      isSaving_ = false;
                      if (isLoaderUp_) Loader::Hide();
                      isLoaderUp_ = false;
                      Alert("passcode_save_fail");
                    }));
}

// An empty protectedPasscode means the stored code stays. The && chain stops at the first write
// that fails, so the order is the rule: turning the lock on comes last and is not reached if the
// address, the code or the clearing of the recovery fails.
void PasscodeSettingsView::Store(const std::string& address, const std::string& protectedPasscode) {
  if (isLoaderUp_) Loader::Hide();
  isLoaderUp_ = false;
  const bool stored =
      repository->SaveRecoveryEmail(address) &&
      (protectedPasscode.empty() ||
       repository->StoreProtected(PasscodeRepository::kOriginalKey, protectedPasscode)) &&
      repository->ClearPasscodeRecovery() && repository->SetPasscodeEnable(true);
  if (!stored) {
    // The lock stays as it was unless its switch reached the disk; the words stay on screen.
    Platform::Log::Error("the passcode settings could not be stored");
    isSaving_ = false;
    Alert("passcode_save_fail");
    return;
  }
  Leave();
}

// The prefix picks three texts: "invalid_email" reads "invalid_email_title",
// "invalid_email_message" and "invalid_email_button".
void PasscodeSettingsView::Alert(const std::string& prefix) {
  work_.Add(
      Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText(prefix + "_title"),
                                                  LocalizationService::GetText(prefix + "_message"),
                                                  LocalizationService::GetText(prefix + "_button"))
          .Subscribe(nullptr, [](const Error&) {}));
}

void PasscodeSettingsView::Leave() {
  // The path that turns the lock off arrives here without the flag set. Setting it stops another
  // back press from saving and navigating a second time.
  isSaving_ = true;
  if (back) back();
}

void PasscodeSettingsView::OnDestroy() {
  work_.Dispose();
  if (isLoaderUp_) Loader::Hide();
  isLoaderUp_ = false;
}

}  // namespace Application::Core::View::Screens::Passcode
