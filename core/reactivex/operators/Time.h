/*
 * Reshapes a stream in frame time by delaying it, failing it on silence or thinning it out.
 * Calling an operator only builds a new Observable; timers, counters and held values are created
 * per subscription. The timers and frame hooks come from MainThread and are handed to the
 * downstream observer, whose release cancels them.
 */
#pragma once

// Operators of Observable measured in frame time; included from Observable.h.

#include <map>
#include <memory>
#include <optional>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/SerialDisposable.h"

namespace Morvane::Reactivex {

namespace Detail {

// Deliveries waiting on a timer or a frame hook. They are owned by the subscription, so
// unsubscribing cancels every one still pending.
struct PendingDeliveries {
  std::map<int, Disposable> pending;
  int nextId = 0;
};

template <class T>
std::shared_ptr<PendingDeliveries> OwnPendingDeliveries(const Observer<T>& down) {
  auto state = std::make_shared<PendingDeliveries>();
  down.Add(Disposable::Create([state] {
    // The map is emptied before the loop, so a disposal that touches pending cannot upset the
    // iteration.
    auto pending = std::exchange(state->pending, {});
    for (auto& [id, hook] : pending) hook.Dispose();
  }));
  return state;
}

// Values and the end both go through `later`; a failure is passed on at once.
template <class T, class Later>
Disposable SubscribeDeferred(const Observer<T>& down, const Observable<T>& source, Later later) {
  // v is copied into the action because the reference may be gone when it runs. Completion takes
  // the same route, so it does not overtake waiting values.
  Observer<T> up([down, later](const T& v) { later([down, v] { down.OnNext(v); }); },
                 [down](const Error& e) { down.OnError(e); },
                 [down, later] { later([down] { down.OnCompleted(); }); });
  return SubscribeFor(down, source, up);
}

}  // namespace Detail

template <class T>
Observable<T> Observable<T>::Delay(double seconds) const {
  return Observable<T>([source = *this, seconds](const Observer<T>& down) {
    auto state = Detail::OwnPendingDeliveries(down);
    auto later = [state, seconds](std::function<void()> action) {
      int id = state->nextId++;
      state->pending[id] = MainThread::Schedule(seconds, [state, id, action] {
        // The entry is erased first because action may finish down, which disposes whatever is
        // still in pending.
        state->pending.erase(id);
        action();
      });
    };
    return Detail::SubscribeDeferred(down, source, later);
  });
}

template <class T>
Observable<T> Observable<T>::Timeout(double seconds) const {
  return Observable<T>([source = *this, seconds](const Observer<T>& down) {
    SerialDisposable timer;
    down.Add(timer.AsDisposable());
    auto arm = [down, timer, seconds] {
      timer.Set(MainThread::Schedule(seconds, [down] { down.OnError(Error::Timeout()); }));
    };
    // Armed before subscribing, so the wait for the first value is limited too.
    arm();
    return Detail::SubscribeValues(down, source, [down, arm](const T& v) {
      down.OnNext(v);
      // OnNext may have ended the stream, and arming then would start a timer for a finished
      // observer.
      if (!down.IsStopped()) arm();
    });
  });
}

// Replaces only a timeout: after 1 and then silence, the subscriber gets 1, fallback and
// completion. Other errors go on unchanged.
template <class T>
Observable<T> Observable<T>::TimeoutCatch(double seconds, T fallback) const {
  return Timeout(seconds).Catch([fallback](const Error& e) {
    return Observable<T>([fallback, e](const Observer<T>& down) {
      if (!e.IsTimeout()) {
        down.OnError(e);
      } else {
        down.OnNext(fallback);
        down.OnCompleted();
      }
      return Disposable();
    });
  });
}

// With seconds = 1, values at 0.0, 0.5 and 1.0 give the first and third; the dropped one does not
// move openAt. The epsilon admits a value that misses openAt by a rounding residue.
template <class T>
Observable<T> Observable<T>::ThrottleFirst(double seconds) const {
  return Observable<T>([source = *this, seconds](const Observer<T>& down) {
    auto openAt = std::make_shared<std::optional<double>>();
    return Detail::SubscribeValues(down, source, [down, openAt, seconds](const T& v) {
      double now = MainThread::FrameTime();
      if (*openAt && now < **openAt - MainThread::kTimeEpsilon) return;
      *openAt = now + seconds;
      down.OnNext(v);
    });
  });
}

// Each value restarts the timer: with seconds = 0.5, values at 0.0 and 0.3 yield only the second,
// at about 0.8. A failure drops the waiting value.
template <class T>
Observable<T> Observable<T>::Throttle(double seconds) const {
  return Observable<T>([source = *this, seconds](const Observer<T>& down) {
    struct State {
      SerialDisposable timer;
      std::optional<T> latest;
    };
    auto state = std::make_shared<State>();
    down.Add(state->timer.AsDisposable());
    Observer<T> up(
        [down, state, seconds](const T& v) {
          state->latest = v;
          state->timer.Set(MainThread::Schedule(seconds, [down, state] {
            auto value = std::exchange(state->latest, std::nullopt);
            if (value) down.OnNext(*value);
          }));
        },
        [down](const Error& e) { down.OnError(e); },
        // A value still waiting is delivered before the end, not lost.
        [down, state] {
          auto value = std::exchange(state->latest, std::nullopt);
          if (value) down.OnNext(*value);
          down.OnCompleted();
        });
    return Detail::SubscribeFor(down, source, up);
  });
}

template <class T>
Observable<T> Observable<T>::DelayFrame(int frames) const {
  return Observable<T>([source = *this, frames](const Observer<T>& down) {
    auto state = Detail::OwnPendingDeliveries(down);
    // Counts update phases; the action runs in the update of the frame `frames` later.
    auto later = [state, frames](std::function<void()> action) {
      int id = state->nextId++;
      auto left = std::make_shared<int>(frames);
      state->pending[id] = MainThread::AddUpdate([state, id, left, action] {
        // With frames = 2 the first update leaves 1 and returns, and the second reaches 0 and
        // delivers. Zero or less delivers on the first update.
        if (--*left > 0) return;
        // The hook would run again on the next update, so it is removed here, and before action,
        // which may dispose everything pending.
        auto hook = std::exchange(state->pending[id], {});
        state->pending.erase(id);
        hook.Dispose();
        action();
      });
    };
    return Detail::SubscribeDeferred(down, source, later);
  });
}

}  // namespace Morvane::Reactivex
