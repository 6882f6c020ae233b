/*
 * Builds new streams by changing, dropping, counting or watching the values of a source. Operators
 * that deal only with values give SubscribeValues a single handler; those that also act on the end
 * or a failure build a full Observer and use SubscribeFor. Counters and remembered values are
 * allocated inside the subscribe function, so subscribing twice starts afresh each time.
 */
#pragma once

// Value-by-value operators of Observable; included from Observable.h.

#include <memory>
#include <optional>

namespace Morvane::Reactivex {

// The optional lets U have no default constructor. Only selector runs inside TryInvoke;
// down.OnNext stays outside, so an exception thrown downstream is not taken for a failure of
// selector.
template <class T>
template <class F>
Observable<Detail::MapResult<F, T>> Observable<T>::Map(F selector) const {
  using U = Detail::MapResult<F, T>;
  return Observable<U>([source = *this, selector](const Observer<U>& down) {
    return Detail::SubscribeValues(down, source, [down, selector](const T& v) {
      std::optional<U> result;
      if (Detail::TryInvoke(down, [&] { result.emplace(selector(v)); })) down.OnNext(*result);
    });
  });
}

template <class T>
template <class F>
Observable<T> Observable<T>::Filter(F predicate) const {
  return Observable<T>([source = *this, predicate](const Observer<T>& down) {
    return Detail::SubscribeValues(down, source, [down, predicate](const T& v) {
      bool pass = false;
      if (Detail::TryInvoke(down, [&] { pass = predicate(v); }) && pass) down.OnNext(v);
    });
  });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
  return Observable<T>([source = *this, count](const Observer<T>& down) {
    // With nothing to take, the stream completes without subscribing to the source.
    if (count <= 0) {
      down.OnCompleted();
      return Disposable();
    }
    auto left = std::make_shared<int>(count);
    return Detail::SubscribeValues(down, source, [down, left](const T& v) {
      if (*left <= 0) return;
      // Counted before delivery, so a value the source sends from within the last OnNext finds 0
      // and is dropped. Completion follows the last value at once instead of waiting for another
      // one.
      --*left;
      down.OnNext(v);
      if (*left == 0) down.OnCompleted();
    });
  });
}

// Zero or a negative count lets everything through.
template <class T>
Observable<T> Observable<T>::Skip(int count) const {
  return Observable<T>([source = *this, count](const Observer<T>& down) {
    auto left = std::make_shared<int>(count);
    return Detail::SubscribeValues(down, source, [down, left](const T& v) {
      if (*left > 0) {
        --*left;
        return;
      }
      down.OnNext(v);
    });
  });
}

// The source completing means that no value came, hence NoElements. No flag records that a value
// was seen, so this relies on down being finished, or the source released, after the first value.
template <class T>
Observable<T> Observable<T>::First() const {
  return Observable<T>([source = *this](const Observer<T>& down) {
    Observer<T> up(
        [down](const T& v) {
          down.OnNext(v);
          down.OnCompleted();
        },
        [down](const Error& e) { down.OnError(e); }, [down] { down.OnError(Error::NoElements()); });
    return Detail::SubscribeFor(down, source, up);
  });
}

// Nothing is delivered until the source completes, so a source that never ends yields nothing. A
// failure discards the held value, and an empty source gives NoElements.
template <class T>
Observable<T> Observable<T>::Last() const {
  return Observable<T>([source = *this](const Observer<T>& down) {
    auto last = std::make_shared<std::optional<T>>();
    Observer<T> up([last](const T& v) { *last = v; }, [down](const Error& e) { down.OnError(e); },
                   [down, last] {
                     if (!*last) return down.OnError(Error::NoElements());
                     down.OnNext(**last);
                     down.OnCompleted();
                   });
    return Detail::SubscribeFor(down, source, up);
  });
}

// Compares neighbours only: 1, 1, 2, 1 gives 1, 2, 1. The empty optional lets the first value
// pass, and T needs operator==.
template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
  return Observable<T>([source = *this](const Observer<T>& down) {
    auto previous = std::make_shared<std::optional<T>>();
    return Detail::SubscribeValues(down, source, [down, previous](const T& v) {
      if (*previous && **previous == v) return;
      *previous = v;
      down.OnNext(v);
    });
  });
}

// The value that fails the predicate ends the stream and is not delivered: for v < 3, the source
// 1, 2, 5, 1 gives 1, 2 and completion.
template <class T>
template <class F>
Observable<T> Observable<T>::TakeWhile(F predicate) const {
  return Observable<T>([source = *this, predicate](const Observer<T>& down) {
    return Detail::SubscribeValues(down, source, [down, predicate](const T& v) {
      bool keep = false;
      if (!Detail::TryInvoke(down, [&] { keep = predicate(v); })) return;
      if (!keep) return down.OnCompleted();
      down.OnNext(v);
    });
  });
}

// Delivers each running result but not the seed: adding 1, 2, 3 to seed 0 gives 1, 3, 6. Each
// subscription starts from its own copy of seed.
template <class T>
template <class S, class F>
Observable<S> Observable<T>::Scan(S seed, F accumulator) const {
  return Observable<S>([source = *this, seed, accumulator](const Observer<S>& down) {
    auto state = std::make_shared<S>(seed);
    return Detail::SubscribeValues(down, source, [down, state, accumulator](const T& v) {
      if (Detail::TryInvoke(down, [&] { *state = accumulator(*state, v); })) down.OnNext(*state);
    });
  });
}

// The value goes out before the source is subscribed, so it precedes even values the source emits
// while subscribing.
template <class T>
Observable<T> Observable<T>::StartWith(T value) const {
  return Observable<T>([source = *this, value](const Observer<T>& down) {
    down.OnNext(value);
    return source.Subscribe(down);
  });
}

// Runs each callback before passing the event on, and an empty callback is skipped. If onNext
// fails in TryInvoke, that value is not delivered; if onCompleted fails, neither is the
// completion.
template <class T>
Observable<T> Observable<T>::Do(typename Observer<T>::NextFn onNext,
                                typename Observer<T>::ErrorFn onError,
                                typename Observer<T>::CompletedFn onCompleted) const {
  return Observable<T>([source = *this, onNext, onError, onCompleted](const Observer<T>& down) {
    Observer<T> up(
        [down, onNext](const T& v) {
          if (onNext && !Detail::TryInvoke(down, [&] { onNext(v); })) return;
          down.OnNext(v);
        },
        [down, onError](const Error& e) {
          if (onError) onError(e);
          down.OnError(e);
        },
        [down, onCompleted] {
          if (onCompleted && !Detail::TryInvoke(down, [&] { onCompleted(); })) return;
          down.OnCompleted();
        });
    return Detail::SubscribeFor(down, source, up);
  });
}

template <class T>
Observable<T> Observable<T>::DoOnCompleted(std::function<void()> action) const {
  return Do({}, {}, std::move(action));
}

template <class T>
Observable<T> Observable<T>::DoOnError(std::function<void(const Error&)> action) const {
  return Do({}, std::move(action), {});
}

// The action is registered before subscribing, so it also runs for a source that finishes during
// Subscribe.
template <class T>
Observable<T> Observable<T>::Finally(std::function<void()> action) const {
  return Observable<T>([source = *this, action](const Observer<T>& down) {
    // Disposable::Create runs once however the stream ends; the observer releases it on
    // completion or failure, and the subscription handle on unsubscription.
    down.Add(Disposable::Create(action));
    return source.Subscribe(down);
  });
}

template <class T>
Observable<Unit> Observable<T>::AsUnit() const {
  return Map([](const T&) { return Unit{}; });
}

template <class T>
Observable<T> Observable<T>::IgnoreElements() const {
  return Filter([](const T&) { return false; });
}

}  // namespace Morvane::Reactivex
