#pragma once

#include <memory>
#include <string>

#include "app/domain/passcode/PasscodeRepository.h"
#include "core/reactivex/Observable.h"
#include "libs/analytics/AnalyticsService.h"

namespace Application::Core::Actions::Passcode {

// Checks a typed code against the recovery code and the passcode. The stored values are read
// when Execute is called; the two Argon2id checks run off the frame loop; the answer, the "login"
// event and the replacement of a plain stored code by its protected form happen in the frame
// loop. One value, then completion. The typed code is never part of the event.
class Login {
 public:
  Login(std::shared_ptr<Domain::Passcode::PasscodeRepository> repository,
        std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  Morvane::Reactivex::Observable<bool> Execute(const std::string& passcode);

 private:
  std::shared_ptr<Domain::Passcode::PasscodeRepository> repository_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Actions::Passcode
