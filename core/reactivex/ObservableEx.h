#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "core/reactivex/ConnectableObservable.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/ReplaySubject.h"
#include "core/reactivex/Subject.h"

namespace Morvane::Reactivex {

// Stream helpers used across the screens.
//
//   ObservableEx::OnCompleted(observer, true);                 // value, then completion
//   ObservableEx::TimeoutCatch(remoteConfig, 5.0, false);      // false if nothing in 5 s
//   auto shared = ObservableEx::ToHot(expensive);              // one upstream for all
//   ObservableEx::Do(pairs, [](int a, std::string b) { ... });  // tuple items as arguments
class ObservableEx {
 public:
  template <class T>
  static void OnCompleted(const Observer<T>& observer, const T& value) {
    observer.OnNext(value);
    observer.OnCompleted();
  }

  template <class T>
  static Observable<T> TimeoutCatch(const Observable<T>& stream, double timeoutSeconds, T value) {
    return stream.TimeoutCatch(timeoutSeconds, std::move(value));
  }

  static Observable<bool> DoOnTrue(const Observable<bool>& stream, std::function<void()> action) {
    return stream.Do([action](bool v) {
      if (v) action();
    });
  }

  static Observable<bool> DoOnFalse(const Observable<bool>& stream, std::function<void()> action) {
    return stream.Do([action](bool v) {
      if (!v) action();
    });
  }

  template <class T, class F>
  static auto Compose(const Observable<T>& stream, F pipeline) {
    return pipeline(stream);
  }

  template <class T>
  static Disposable SubscribeToCompletion(const Observable<T>& stream,
                                          std::function<void()> onComplete) {
    return stream.Subscribe(nullptr, std::move(onComplete));
  }

  // Runs the source once, now, and replays all it produced (values and end) to every subscriber.
  template <class T>
  static Observable<T> ToCold(const Observable<T>& stream) {
    ReplaySubject<T> subject;
    stream.Subscribe(subject.AsObserver());
    return subject;
  }

  template <class T>
  static Observable<T> ToHot(const Observable<T>& stream);

  template <class T>
  static ConnectableObservable<T> ToConnectableHot(const Observable<T>& stream) {
    return ConnectableObservable<T>(stream);
  }

  template <class... Items, class F>
  static Observable<std::tuple<Items...>> Do(const Observable<std::tuple<Items...>>& stream,
                                             F action) {
    return stream.Do([action](const std::tuple<Items...>& items) { std::apply(action, items); });
  }
};

// The first subscriber starts one upstream subscription that every later subscriber shares; it
// ends when the last one leaves. A subscriber arriving after that starts a fresh one, so a
// finished source can run again instead of leaving the shared stream ended for good.
//
// The shared subject is owned by the upstream subscription, not by the shared state: every
// subscriber holds the state (it must count itself out), so a state that also held the subject
// would form a cycle through the subject's list of subscribers, and a source that went away
// without ending would leak them all.
template <class T>
Observable<T> ObservableEx::ToHot(const Observable<T>& stream) {
  struct State {
    Observable<T> source;
    std::weak_ptr<Subject<T>> subject;
    Disposable upstream;
    int subscribers = 0;
  };
  auto state = std::make_shared<State>();
  state->source = stream;
  return Observable<T>([state](const Observer<T>& down) {
    auto subject = state->subject.lock();
    bool connect = !subject || state->subscribers == 0;
    if (connect) {
      subject = std::make_shared<Subject<T>>();
      state->subject = subject;
      state->subscribers = 0;
    }
    ++state->subscribers;
    down.Add(subject->Subscribe(down));
    down.Add(Disposable::Create([state] {
      if (--state->subscribers > 0) return;
      auto upstream = std::exchange(state->upstream, {});
      upstream.Dispose();
    }));
    if (!connect || down.IsStopped()) return Disposable();
    Observer<T> upstream([subject](const T& v) { subject->OnNext(v); },
                         [subject](const Error& e) { subject->OnError(e); },
                         [subject] { subject->OnCompleted(); });
    state->upstream = upstream.AsDisposable();
    state->source.Subscribe(upstream);
    return Disposable();
  });
}

}  // namespace Morvane::Reactivex
