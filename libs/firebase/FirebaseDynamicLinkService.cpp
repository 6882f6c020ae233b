/*
 * Feeds links from the platform queue into one replay stream shared by every instance; the
 * listener is installed only once the core reports ready.
 */
#include "libs/firebase/FirebaseDynamicLinkService.h"

#include "core/reactivex/MainThread.h"
#include "platform/links/LinkQueue.h"

namespace Morvane::FirebaseW {
namespace {

Reactivex::ReplaySubject<std::string>& Links() {
  // Allocated once and never deleted, so a task that runs late in shutdown still finds a live
  // subject.
  static auto* links = new Reactivex::ReplaySubject<std::string>();
  return *links;
}

}  // namespace

FirebaseDynamicLinkService::FirebaseDynamicLinkService(std::shared_ptr<FirebaseCoreService> core)
    : core_(std::move(core)) {}

Reactivex::Observable<bool> FirebaseDynamicLinkService::Initialize() {
  return readiness_.Start([this] {
    core_->Initialize().Subscribe([this](bool ready) {
      if (ready) {
        Platform::LinkQueue::SetListener([](const std::string& link) {
          // The text is captured by value because the posted task may run after the listener's
          // reference has ended.
          Reactivex::MainThread::Post([link] { Links().OnNext(link); });
        });
      }
      readiness_.Report(ready);
    });
  });
}

Reactivex::Observable<DynamicLink> FirebaseDynamicLinkService::OnReceiveLink() const {
  // Repetitions are dropped on the raw text, before the mapping: A, A, B, A comes out as A, B, A.
  return Reactivex::Observable<std::string>(Links()).DistinctUntilChanged().Map(
      [](const std::string& text) { return DynamicLink(text); });
}

void FirebaseDynamicLinkService::Reset() { Links() = Reactivex::ReplaySubject<std::string>(); }

}  // namespace Morvane::FirebaseW
