#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Error.h"
#include "core/reactivex/Observer.h"
#include "core/reactivex/Unit.h"

namespace Morvane::Reactivex {

template <class T>
class Observable;

namespace Detail {
template <class F, class T>
using MapResult = std::decay_t<std::invoke_result_t<F, const T&>>;
template <class O>
struct ObservableValue;
template <class U>
struct ObservableValue<Observable<U>> {
  using type = U;
};
template <class F, class T>
using FlatMapResult = typename ObservableValue<MapResult<F, T>>::type;
}  // namespace Detail

// A stream of T: values, then completion or a failure. Observables are cold recipes: each
// Subscribe runs the recipe anew (a timer starts at that subscription, a Create callback runs
// again). Hot, shared streams are subjects (Subject.h) or ToHot (ObservableEx.h). Copies are cheap
// and share the recipe.
//
//   Disposable sub = Observables::Interval(1.0)
//       .Map([](int64_t n) { return n * 2; })
//       .Filter([](int64_t n) { return n > 4; })
//       .Take(3)
//       .Subscribe([](int64_t n) { ... }, [](const Error& e) { ... }, [] { ... });
//   sub.Dispose();  // ends the whole chain; harmless to repeat
//
// Factories (Return, Timer, Merge, EveryUpdate, ...) are in Observables.h; time is frame time
// from MainThread. A default-constructed Observable never emits nor ends.
template <class T>
class Observable {
 public:
  using ValueType = T;
  // The recipe: receives the observer and returns what ends its work (or an empty handle).
  using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

  Observable() = default;
  explicit Observable(SubscribeFn onSubscribe)
      : onSubscribe_(std::make_shared<const SubscribeFn>(std::move(onSubscribe))) {}

  Disposable Subscribe(const Observer<T>& observer) const {
    Disposable handle = observer.AsDisposable();
    if (onSubscribe_) observer.Add((*onSubscribe_)(observer));
    return handle;
  }

  // onNext may take the value or, for streams whose values do not matter, nothing at all.
  template <class Next = std::nullptr_t>
  Disposable Subscribe(Next onNext = nullptr, typename Observer<T>::ErrorFn onError = {},
                       typename Observer<T>::CompletedFn onCompleted = {}) const {
    return Subscribe(
        Observer<T>(AdaptNext(std::move(onNext)), std::move(onError), std::move(onCompleted)));
  }
  template <class Next>
  Disposable Subscribe(Next onNext, typename Observer<T>::CompletedFn onCompleted) const {
    return Subscribe(std::move(onNext), {}, std::move(onCompleted));
  }

  // ---- Values (operators/Transform.h)
  template <class F>
  Observable<Detail::MapResult<F, T>> Map(F selector) const;
  template <class F>
  Observable<Detail::MapResult<F, T>> Select(F selector) const {
    return Map(std::move(selector));
  }
  template <class F>
  Observable<T> Filter(F predicate) const;
  template <class F>
  Observable<T> Where(F predicate) const {
    return Filter(std::move(predicate));
  }
  Observable<T> Take(int count) const;
  Observable<T> Skip(int count) const;
  // The first value (matching the predicate), then completion; fails with NoElements when the
  // stream ends without one.
  Observable<T> First() const;
  template <class F>
  Observable<T> First(F predicate) const {
    return Filter(std::move(predicate)).First();
  }
  // The last value at completion; fails with NoElements when there was none.
  Observable<T> Last() const;
  Observable<T> DistinctUntilChanged() const;
  template <class F>
  Observable<T> TakeWhile(F predicate) const;
  template <class S, class F>
  Observable<S> Scan(S seed, F accumulator) const;
  Observable<T> StartWith(T value) const;
  // Side effects at each event; values pass unchanged.
  Observable<T> Do(typename Observer<T>::NextFn onNext, typename Observer<T>::ErrorFn onError = {},
                   typename Observer<T>::CompletedFn onCompleted = {}) const;
  Observable<T> DoOnCompleted(std::function<void()> action) const;
  Observable<T> DoOnError(std::function<void(const Error&)> action) const;
  // Runs once the stream ends in any way: completion, failure or unsubscription.
  Observable<T> Finally(std::function<void()> action) const;
  Observable<Unit> AsUnit() const;
  Observable<Unit> ToUnit() const { return AsUnit(); }
  // Drops the values, keeping the end.
  Observable<T> IgnoreElements() const;

  // ---- Several streams (operators/Combine.h)
  Observable<T> Merge(const Observable<T>& other) const;
  Observable<T> Concat(const Observable<T>& other) const;
  template <class F>
  Observable<Detail::FlatMapResult<F, T>> SelectMany(F selector) const;
  template <class F>
  Observable<Detail::FlatMapResult<F, T>> FlatMap(F selector) const {
    return SelectMany(std::move(selector));
  }
  // On failure, goes on with the stream the handler returns for the error.
  template <class F>
  Observable<T> Catch(F handler) const;
  // Swallows failures: the stream simply completes.
  Observable<T> CatchIgnore() const;
  // Subscribes again each time the stream completes: for ever, or `count` passes in all.
  Observable<T> Repeat(int count = -1) const;
  // Ends (completes) as soon as `other` emits a value.
  template <class U>
  Observable<T> TakeUntil(const Observable<U>& other) const;
  template <class U>
  Observable<std::tuple<T, U>> CombineLatest(const Observable<U>& other) const;
  template <class U>
  Observable<std::tuple<T, U>> Zip(const Observable<U>& other) const;

  // ---- Frame time (operators/Time.h); seconds are frame time
  // Shifts every value and the completion later by `seconds`; failures pass at once.
  Observable<T> Delay(double seconds) const;
  // Fails with a Timeout error when no value arrives within `seconds` of subscribing or of the
  // previous value.
  Observable<T> Timeout(double seconds) const;
  // Like Timeout, but ends with `fallback` and completion instead of the failure.
  Observable<T> TimeoutCatch(double seconds, T fallback) const;
  // Passes a value, then ignores values until `seconds` have passed since it.
  Observable<T> ThrottleFirst(double seconds) const;
  // Passes a value only once `seconds` pass without a newer one (the last of a burst).
  Observable<T> Throttle(double seconds) const;
  Observable<T> DelayFrame(int frames) const;

 private:
  template <class Next>
  static typename Observer<T>::NextFn AdaptNext(Next onNext) {
    if constexpr (std::is_same_v<Next, std::nullptr_t>) {
      return {};
    } else if constexpr (std::is_invocable_v<Next&, const T&>) {
      return typename Observer<T>::NextFn(std::move(onNext));
    } else {
      static_assert(std::is_invocable_v<Next&>, "onNext takes the value or nothing");
      return [f = std::move(onNext)](const T&) mutable { f(); };
    }
  }

  std::shared_ptr<const SubscribeFn> onSubscribe_;
};

namespace Detail {

// An upstream observer that hands failure and completion straight to `down`; operators supply
// only what they do with values.
template <class T, class D>
Observer<T> Forward(const Observer<D>& down, typename Observer<T>::NextFn onNext) {
  return Observer<T>(
      std::move(onNext), [down](const Error& e) { down.OnError(e); },
      [down] { down.OnCompleted(); });
}

// Subscribes `up` to `source` on behalf of `down`, tying `up` to `down` before the source runs:
// a downstream that ends during a synchronous emission (Take over a stream that would never stop
// by itself) then stops the source at once instead of after it returns, which may be never.
template <class T, class D>
Disposable SubscribeFor(const Observer<D>& down, const Observable<T>& source,
                        const Observer<T>& up) {
  down.Add(up.AsDisposable());
  source.Subscribe(up);
  return Disposable();
}

// Runs a function the caller handed to an operator (a selector, a predicate). A throw becomes
// the stream's failure, which ends the subscription and is logged when nobody handles it,
// instead of unwinding through the frame loop. Returns whether the function returned normally.
template <class D, class F>
bool TryInvoke(const Observer<D>& down, F&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& e) {
    down.OnError(Error::Failure(e.what()));
  } catch (...) {
    down.OnError(Error::Failure("unknown failure"));
  }
  return false;
}

// The common case of SubscribeFor: `down` receives the end as it is; `onNext` handles values.
template <class T, class D>
Disposable SubscribeValues(const Observer<D>& down, const Observable<T>& source,
                           typename Observer<T>::NextFn onNext) {
  return SubscribeFor(down, source, Forward<T>(down, std::move(onNext)));
}

}  // namespace Detail

}  // namespace Morvane::Reactivex

#include "core/reactivex/operators/Combine.h"
#include "core/reactivex/operators/Time.h"
#include "core/reactivex/operators/Transform.h"
