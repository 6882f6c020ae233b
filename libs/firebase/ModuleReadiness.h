#pragma once

#include <functional>

#include "core/reactivex/Observable.h"
#include "core/reactivex/ReplaySubject.h"

namespace Morvane::FirebaseW {

// The readiness of one module: set up once, on the first request, then one bool (true = ready)
// and completion, replayed to everyone who asks later.
class ModuleReadiness {
 public:
  // Runs `setUp` on the first call only; it reports through Report().
  Reactivex::Observable<bool> Start(const std::function<void()>& setUp);
  void Report(bool ready);
  Reactivex::Observable<bool> Stream() const { return subject_; }

 private:
  bool started_ = false;
  Reactivex::ReplaySubject<bool> subject_;
};

}  // namespace Morvane::FirebaseW
