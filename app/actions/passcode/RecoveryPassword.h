#pragma once

#include <memory>
#include <string>

#include "app/domain/passcode/PasscodeRepository.h"
#include "core/reactivex/Observable.h"
#include "libs/analytics/AnalyticsService.h"
#include "platform/mail/MailSender.h"

namespace Application::Core::Actions::Passcode {

// Issues a new recovery code and mails it to the recovery address. The code is drawn from the
// secure generator, and its protected form is stored before the mail goes, so a mail that
// arrives always carries a code that works; a mail that fails leaves that code valid. Hashing and
// sending run off the frame loop with the loader shown. The dialog that follows says where the
// code went, or kindly that it could not be sent; the cause is logged, never the code or the
// password. Emits whether the mail was sent, then completes.
class RecoveryPassword {
 public:
  struct From {
    std::string address;
    std::string name;
  };

  RecoveryPassword(std::shared_ptr<Domain::Passcode::PasscodeRepository> repository,
                   std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
                   std::shared_ptr<Platform::MailSender> sender, From from);

  Morvane::Reactivex::Observable<bool> Execute();

 private:
  Morvane::Reactivex::Observable<bool> Issue();

  std::shared_ptr<Domain::Passcode::PasscodeRepository> repository_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
  std::shared_ptr<Platform::MailSender> sender_;
  From from_;
};

}  // namespace Application::Core::Actions::Passcode
