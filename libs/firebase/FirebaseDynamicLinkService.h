#pragma once

#include <memory>
#include <string>

#include "libs/firebase/DynamicLink.h"
#include "libs/firebase/FirebaseCoreService.h"

namespace Morvane::FirebaseW {

// Received links. Once the core is ready it listens to the platform's links (on the desktop the
// `--open-link` queue) and keeps every link text in one process-wide replaying stream, moved to
// the main thread first.
class FirebaseDynamicLinkService {
 public:
  explicit FirebaseDynamicLinkService(std::shared_ptr<FirebaseCoreService> core);

  Reactivex::Observable<bool> Initialize();
  // The links received, decoded, with immediate repetitions of the same text dropped.
  Reactivex::Observable<DynamicLink> OnReceiveLink() const;

  // For tests: forgets the links received.
  static void Reset();

 private:
  std::shared_ptr<FirebaseCoreService> core_;
  ModuleReadiness readiness_;
};

}  // namespace Morvane::FirebaseW
