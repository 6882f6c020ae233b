#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observable.h"

// Ways to make streams. Times are seconds of frame time (MainThread).
//
//   Observables::Return(42)                       // 42, then completion
//   Observables::Timer(1.0)                       // 0 after a second, then completion
//   Observables::Interval(1.0)                    // 0, 1, 2, ... one a second
//   Observables::Create<int>([](const Observer<int>& o) { o.OnNext(1); o.OnCompleted(); return
//   Disposable();
//   }) Observables::Merge(a, b).Last() Observables::EveryUpdate().Subscribe([] { ... once per frame
//   ... });
namespace Morvane::Reactivex::Observables {

// The recipe may return a Disposable (ended with the subscription) or nothing.
template <class T, class F>
Observable<T> Create(F onSubscribe) {
  return Observable<T>([onSubscribe](const Observer<T>& observer) {
    if constexpr (std::is_void_v<std::invoke_result_t<F, const Observer<T>&>>) {
      onSubscribe(observer);
      return Disposable();
    } else {
      return Disposable(onSubscribe(observer));
    }
  });
}

template <class T>
Observable<std::decay_t<T>> Return(T value) {
  using V = std::decay_t<T>;
  return Observable<V>([value = V(std::move(value))](const Observer<V>& o) {
    o.OnNext(value);
    o.OnCompleted();
    return Disposable();
  });
}

template <class T>
Observable<std::decay_t<T>> Just(T value) {
  return Return(std::move(value));
}

inline Observable<Unit> ReturnUnit() { return Return(Unit{}); }

template <class T>
Observable<T> Empty() {
  return Observable<T>([](const Observer<T>& o) {
    o.OnCompleted();
    return Disposable();
  });
}

template <class T>
Observable<T> Never() {
  return Observable<T>();
}

template <class T>
Observable<T> Throw(Error error) {
  return Observable<T>([error](const Observer<T>& o) {
    o.OnError(error);
    return Disposable();
  });
}

template <class T>
Observable<T> Throw(std::string message) {
  return Throw<T>(Error::Failure(std::move(message)));
}

// Builds the stream anew at each subscription, so the factory sees the state of that moment.
template <class F>
auto Defer(F factory) -> std::invoke_result_t<F> {
  using O = std::invoke_result_t<F>;
  using T = typename O::ValueType;
  return Observable<T>([factory](const Observer<T>& o) { return factory().Subscribe(o); });
}

// Calls `start` with a callback that completes the stream with its argument: the shape of
// outside services that answer once.
template <class T, class F>
Observable<T> FromCallback(F start) {
  return Create<T>([start](const Observer<T>& o) {
    start([o](const T& value) {
      o.OnNext(value);
      o.OnCompleted();
    });
  });
}

// One value (0) after `dueSeconds`, then completion.
Observable<int64_t> Timer(double dueSeconds);
// 0 after `dueSeconds`, then 1, 2, ... every `periodSeconds`; never completes.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds);
// 0, 1, 2, ... every `periodSeconds`, the first after one period.
Observable<int64_t> Interval(double periodSeconds);
// One Unit in every update phase, from the frame after subscribing (or this frame when
// subscribed before its update phase).
Observable<Unit> EveryUpdate();
// One Unit in every end-of-frame phase.
Observable<Unit> EveryEndOfFrame();
// Once per frame, for reading state that only input or a drawn change can move (a slider's value,
// a scroll position): unlike EveryUpdate it does not keep an idle window's frame loop awake.
Observable<Unit> EveryFrameWhileAwake();

// Reads `getter` once per frame and emits its value when it differs from the last one read; the
// first reading is emitted too.
template <class F>
auto EveryValueChanged(F getter) -> Observable<std::decay_t<std::invoke_result_t<F>>> {
  using V = std::decay_t<std::invoke_result_t<F>>;
  return EveryUpdate().Map([getter](Unit) { return V(getter()); }).DistinctUntilChanged();
}

// EveryValueChanged for a value only input or a drawn change can move (see EveryFrameWhileAwake).
template <class F>
auto EveryShownValueChanged(F getter) -> Observable<std::decay_t<std::invoke_result_t<F>>> {
  using V = std::decay_t<std::invoke_result_t<F>>;
  return EveryFrameWhileAwake().Map([getter](Unit) { return V(getter()); }).DistinctUntilChanged();
}

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& sources) {
  return Observable<T>([sources](const Observer<T>& down) {
    if (sources.empty()) down.OnCompleted();
    auto running = std::make_shared<std::size_t>(sources.size());
    for (const auto& source : sources) {
      down.Add(Detail::SubscribeFor(down, source,
                                    Observer<T>([down](const T& v) { down.OnNext(v); },
                                                [down](const Error& e) { down.OnError(e); },
                                                [down, running] {
                                                  if (--*running == 0) down.OnCompleted();
                                                })));
    }
    return Disposable();
  });
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
  return Merge(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& sources) {
  return Observable<T>([sources](const Observer<T>& down) {
    return Detail::Sequence<T>::Start(down, [sources](int index) -> std::optional<Observable<T>> {
      if (index >= static_cast<int>(sources.size())) return std::nullopt;
      return sources[index];
    });
  });
}

template <class T, class... More>
Observable<T> Concat(const Observable<T>& first, const More&... more) {
  return Concat(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <class A, class B>
Observable<std::tuple<A, B>> CombineLatest(const Observable<A>& a, const Observable<B>& b) {
  return a.CombineLatest(b);
}

template <class A, class B, class C>
Observable<std::tuple<A, B, C>> CombineLatest(const Observable<A>& a, const Observable<B>& b,
                                              const Observable<C>& c) {
  return a.CombineLatest(b).CombineLatest(c).Map([](const std::tuple<std::tuple<A, B>, C>& t) {
    return std::tuple<A, B, C>(std::get<0>(std::get<0>(t)), std::get<1>(std::get<0>(t)),
                               std::get<1>(t));
  });
}

template <class A, class B>
Observable<std::tuple<A, B>> Zip(const Observable<A>& a, const Observable<B>& b) {
  return a.Zip(b);
}

template <class A, class B, class C>
Observable<std::tuple<A, B, C>> Zip(const Observable<A>& a, const Observable<B>& b,
                                    const Observable<C>& c) {
  return a.Zip(b).Zip(c).Map([](const std::tuple<std::tuple<A, B>, C>& t) {
    return std::tuple<A, B, C>(std::get<0>(std::get<0>(t)), std::get<1>(std::get<0>(t)),
                               std::get<1>(t));
  });
}

}  // namespace Morvane::Reactivex::Observables
