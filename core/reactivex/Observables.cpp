/*
 * Each stream here is a recipe that runs at subscription: it registers a callback with MainThread
 * and returns the resulting handle, so every subscriber gets its own timer or frame hook and
 * unsubscribing ends just that one.
 */
#include "core/reactivex/Observables.h"

#include <memory>

namespace Morvane::Reactivex::Observables {

Observable<int64_t> Timer(double dueSeconds) {
  return Observable<int64_t>([dueSeconds](const Observer<int64_t>& o) {
    return MainThread::Schedule(dueSeconds, [o] {
      o.OnNext(0);
      o.OnCompleted();
    });
  });
}

Observable<int64_t> Timer(double dueSeconds, double periodSeconds) {
  return Observable<int64_t>([dueSeconds, periodSeconds](const Observer<int64_t>& o) {
    // Made inside the recipe, so each subscriber counts from 0; shared through a pointer because
    // the const callback could not increment a number captured by value.
    auto count = std::make_shared<int64_t>(0);
    return MainThread::SchedulePeriodic(dueSeconds, periodSeconds,
                                        [o, count] { o.OnNext((*count)++); });
  });
}

Observable<int64_t> Interval(double periodSeconds) { return Timer(periodSeconds, periodSeconds); }

Observable<Unit> EveryUpdate() {
  return Observable<Unit>(
      [](const Observer<Unit>& o) { return MainThread::AddUpdate([o] { o.OnNext(Unit{}); }); });
}

Observable<Unit> EveryFrameWhileAwake() {
  return Observable<Unit>(
      [](const Observer<Unit>& o) { return MainThread::AddInputPoll([o] { o.OnNext(Unit{}); }); });
}

Observable<Unit> EveryEndOfFrame() {
  return Observable<Unit>(
      [](const Observer<Unit>& o) { return MainThread::AddEndOfFrame([o] { o.OnNext(Unit{}); }); });
}

}  // namespace Morvane::Reactivex::Observables
