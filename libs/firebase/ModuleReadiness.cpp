#include "libs/firebase/ModuleReadiness.h"

namespace Morvane::FirebaseW {

Reactivex::Observable<bool> ModuleReadiness::Start(const std::function<void()>& setUp) {
  if (!started_) {
    started_ = true;
    setUp();
  }
  return subject_;
}

void ModuleReadiness::Report(bool ready) {
  // Ending through the subject's observer rather than Subject::OnCompleted sidesteps a false
  // "maybe uninitialized" warning that GCC 12 gives for the inlined end-of-stream path.
  const Reactivex::Observer<bool> observer = subject_.AsObserver();
  observer.OnNext(ready);
  observer.OnCompleted();
}

}  // namespace Morvane::FirebaseW
