/*
 * Issues a new recovery code, stores its protected form and mails the plain one to the stored
 * address. Each subscription runs one chain: protect the code, store it, look up the address,
 * send, then turn the MailResult into a dialog and a bool. Foreseen failures travel as a
 * MailResult with `sent` false and errors go to Catch; both end in ShowFailure and the value
 * false.
 */
#include "app/actions/passcode/RecoveryPassword.h"

#include "app/domain/passcode/OffFrame.h"
#include "core/log/Log.h"
#include "core/reactivex/Observables.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/Properties.h"
#include "libs/utils/ui/Loader.h"
#include "platform/mail/MailAddress.h"
#include "platform/passwordhash/PasswordHash.h"
#include "platform/random/SecureRandom.h"

namespace Application::Core::Actions::Passcode {
namespace {

using Domain::Passcode::OffFrame;
using Domain::Passcode::PasscodeRepository;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observables::Return;

// The lowest code is 1000 and the highest 1000 + 8999 = 9999, so each has four digits and no
// leading zero that std::to_string would drop.
constexpr int kLowestCode = 1000;
constexpr int kCodeCount = 9000;

// The cause goes to the log only; the person sees a fixed text that doesn't depend on it.
void ShowFailure(const std::string& cause) {
  Platform::Log::Warning("the recovery code could not be sent: " + cause);
  Morvane::Dialogs::DialogService::ShowDialog(
      LocalizationService::GetText("recovery_passcode_fail_title"),
      LocalizationService::GetText("recovery_passcode_fail_message"),
      LocalizationService::GetText("recovery_passcode_fail_button"))
      .Subscribe(nullptr, [](const Morvane::Reactivex::Error&) {});
}

void ShowSent(const std::string& address) {
  Morvane::Dialogs::DialogService::ShowDialog(
      LocalizationService::GetText("recovery_passcode_title"),
      LocalizationService::GetText("recovery_passcode_message", address),
      LocalizationService::GetText("recovery_passcode_button"))
      .Subscribe(nullptr, [](const Morvane::Reactivex::Error&) {});
}

}  // namespace

RecoveryPassword::RecoveryPassword(std::shared_ptr<PasscodeRepository> repository,
                                   std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
                                   std::shared_ptr<Platform::MailSender> sender, From from)
    : repository_(std::move(repository)),
      analytics_(std::move(analytics)),
      sender_(std::move(sender)),
      from_(std::move(from)) {}

// The deferred lambda holds `this`, so the object must still exist when someone subscribes.
Observable<bool> RecoveryPassword::Execute() {
  // Each subscription issues its own code, and the loader is up from then on.
  return Morvane::Reactivex::Observables::Defer([this] { return Issue(); });
}

Observable<bool> RecoveryPassword::Issue() {
  const int code = kLowestCode + static_cast<int>(Platform::SecureRandom::Below(kCodeCount));
  const std::string text = std::to_string(code);
  // Copied into locals so that the steps below don't need this object once Issue has returned.
  auto repository = repository_;
  auto analytics = analytics_;
  auto sender = sender_;
  const From from = from_;
  // Shown before the hashing starts; the Finally at the end of the chain takes it down after
  // success and failure alike.
  Morvane::Utils::UI::Loader::Show();
  return OffFrame<std::string>([text] { return Platform::PasswordHash::Protect(text); })
      .SelectMany([repository, sender, from,
                   text](const std::string& protectedForm) -> Observable<Platform::MailResult> {
        // Storing comes before mailing, so nobody is sent a code that the store refused.
        if (!repository->StoreProtected(PasscodeRepository::kRecoveryKey, protectedForm)) {
          return Return(Platform::MailResult{false, "the new code could not be stored"});
        }
        // Read at this point in the chain, so the mail goes to the address stored after the
        // hashing, not the one at the time of the call.
        const std::optional<std::string> address =
            Platform::MailAddress::Parse(repository->GetRecoveryEmail());
        if (!address)
          return Return(Platform::MailResult{false, "no valid recovery address is stored"});
        // Put together before the hand-over, so the sending lambda needs only the sender and the
        // finished message.
        Platform::MailMessage message{from.address, from.name, *address,
                                      LocalizationService::GetText("recovery_passcode_subject"),
                                      LocalizationService::GetText("recovery_passcode_body", text)};
        return OffFrame<Platform::MailResult>([sender, message] {
          // A null sender becomes an ordinary failed result and takes the same path as a refused
          // mail.
          return sender ? sender->Send(message) : Platform::MailResult{false, "no mail sender"};
        });
      })
      .Map([repository, analytics](const Platform::MailResult& result) {
        // A failed result is a plain value and doesn't reach Catch, so its dialog has to be shown
        // here.
        if (!result.sent) {
          ShowFailure(result.error);
          return false;
        }
        const std::string address = repository->GetRecoveryEmail();
        if (analytics)
          analytics->LogEvent("recovery_passcode",
                              Morvane::Utils::Properties().Set("email", address));
        ShowSent(address);
        return true;
      })
      .Catch([](const Morvane::Reactivex::Error& error) {
        // Errors from the steps above arrive here and become a false, so subscribers get a value
        // and a completion instead of an error.
        ShowFailure(error.message);
        return Return(false);
      })
      .Finally([] { Morvane::Utils::UI::Loader::Hide(); });
}

}  // namespace Application::Core::Actions::Passcode
