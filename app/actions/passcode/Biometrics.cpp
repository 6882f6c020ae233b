/*
 * Turns the device prompt's callback into a stream of at most one value. The check is made on
 * subscription, not when Execute is called, and the event is logged before the answer is emitted.
 */
#include "app/actions/passcode/Biometrics.h"

#include "core/reactivex/Observables.h"
#include "libs/utils/Properties.h"

namespace Application::Core::Actions::Passcode {

using Morvane::Reactivex::Observer;

Biometrics::Biometrics(std::shared_ptr<Platform::BiometricPrompt> prompt,
                       std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : prompt_(std::move(prompt)), analytics_(std::move(analytics)) {}

Morvane::Reactivex::Observable<bool> Biometrics::Execute() {
  // Captures copies of the pointers and not `this`, so the stream can outlive this object.
  return Morvane::Reactivex::Observables::Create<bool>(
      [prompt = prompt_, analytics = analytics_](const Observer<bool>& observer) {
        // An empty stream is not the same as false: here no check took place, while false means
        // one did and was not passed.
        if (!prompt || !prompt->CanAuthenticate()) {
          observer.OnCompleted();
          return;
        }
        prompt->Authenticate(kPromptTitle, [observer, analytics](bool success, const std::string&) {
          if (analytics) {
            analytics->LogEvent(
                "login",
                Morvane::Utils::Properties().Set("success", success).Set("method", "biometrics"));
          }
          observer.OnNext(success);
          observer.OnCompleted();
        });
      });
}

}  // namespace Application::Core::Actions::Passcode
