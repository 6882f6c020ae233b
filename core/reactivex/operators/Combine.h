/*
 * Builds one output stream from several sources, run side by side or one after another. Each
 * operator returns a recipe; at subscription it creates fresh shared state, gives each source an
 * observer that feeds `down`, and ties the subscriptions to `down` so that stopping it ends them.
 * `down` drops whatever arrives after its end, so the callbacks here may report an end more than
 * once. What differs between operators is mainly when they complete, which they track with
 * counters, queues or a Sequence.
 */
#pragma once

// Operators of Observable over several streams; included from Observable.h.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/reactivex/SerialDisposable.h"

namespace Morvane::Reactivex {

namespace Detail {

// Subscribes to one stream after another as each completes. A stream that completes while it is
// being subscribed (Return, Empty) is followed in a loop rather than by recursion, so repeating
// a synchronous stream many times cannot exhaust the call stack.
template <class T>
class Sequence : public std::enable_shared_from_this<Sequence<T>> {
 public:
  using NextSource = std::function<std::optional<Observable<T>>(int index)>;

  // The slot is tied to `down` before Run, so unsubscribing during a synchronous source already
  // reaches the current subscription. That leaves nothing for the returned handle to do. Run calls
  // shared_from_this, so the object must already be owned by a shared_ptr here.
  static Disposable Start(const Observer<T>& down, NextSource next) {
    auto sequence = std::shared_ptr<Sequence>(new Sequence(down, std::move(next)));
    down.Add(sequence->slot_.AsDisposable());
    sequence->Run();
    return Disposable();
  }

 private:
  Sequence(const Observer<T>& down, NextSource next) : down_(down), next_(std::move(next)) {}

  // Loops while sources complete inside Subscribe, and returns once one stays open; that one's
  // completion calls Run again later. With Repeat(3) on a synchronous stream, indexes 0, 1 and 2
  // run in this one loop and index 3 yields nullopt, which completes `down`.
  void Run() {
    while (!down_.IsStopped()) {
      auto source = next_(index_++);
      if (!source) return down_.OnCompleted();
      subscribing_ = true;
      completedWhileSubscribing_ = false;
      // Once Start has returned, the completion callback keeps the sequence alive. The slot refers
      // to `inner` only weakly, so this forms no cycle.
      auto self = this->shared_from_this();
      Observer<T> inner([down = down_](const T& v) { down.OnNext(v); },
                        [down = down_](const Error& e) { down.OnError(e); },
                        [self] {
                          if (self->subscribing_) {
                            self->completedWhileSubscribing_ = true;
                          } else {
                            self->Run();
                          }
                        });
      // In the slot before it runs, so ending the sequence stops even a synchronous source.
      slot_.Set(inner.AsDisposable());
      source->Subscribe(inner);
      // Must be cleared before returning: a later completion that still saw true would only set
      // the flag, and the next source would never start.
      subscribing_ = false;
      if (!completedWhileSubscribing_) return;
    }
  }

  Observer<T> down_;
  NextSource next_;
  SerialDisposable slot_;
  int index_ = 0;
  bool subscribing_ = false;
  bool completedWhileSubscribing_ = false;
};

}  // namespace Detail

template <class T>
Observable<T> Observable<T>::Merge(const Observable<T>& other) const {
  return Observable<T>(
      [sources = std::vector<Observable<T>>{*this, other}](const Observer<T>& down) {
        // Set to the full count before any subscription, so a first source that completes
        // synchronously lowers it to 1 rather than ending the merge before the second starts. A
        // failure skips the count and ends the output at once.
        auto running = std::make_shared<std::size_t>(sources.size());
        for (const auto& source : sources) {
          Observer<T> up([down](const T& v) { down.OnNext(v); },
                         [down](const Error& e) { down.OnError(e); },
                         [down, running] {
                           if (--*running == 0) down.OnCompleted();
                         });
          down.Add(Detail::SubscribeFor(down, source, up));
        }
        return Disposable();
      });
}

template <class T>
Observable<T> Observable<T>::Concat(const Observable<T>& other) const {
  return Observable<T>([sources =
                            std::vector<Observable<T>>{*this, other}](const Observer<T>& down) {
    return Detail::Sequence<T>::Start(down, [sources](int index) -> std::optional<Observable<T>> {
      if (index >= static_cast<int>(sources.size())) return std::nullopt;
      return sources[index];
    });
  });
}

template <class T>
Observable<T> Observable<T>::Repeat(int count) const {
  return Observable<T>([source = *this, count](const Observer<T>& down) {
    return Detail::Sequence<T>::Start(down,
                                      [source, count](int index) -> std::optional<Observable<T>> {
                                        // A negative count repeats without limit, and 0 completes
                                        // without ever subscribing to the source. A failure is
                                        // passed on and ends the repetition.
                                        if (count >= 0 && index >= count) return std::nullopt;
                                        return source;
                                      });
  });
}

// Opens an inner stream for each source value and lets them all run together, so their values may
// interleave. The output completes only when the source has completed and no inner stream is left,
// whichever happens last.
template <class T>
template <class F>
Observable<Detail::FlatMapResult<F, T>> Observable<T>::SelectMany(F selector) const {
  using U = Detail::FlatMapResult<F, T>;
  return Observable<U>([source = *this, selector](const Observer<U>& down) {
    struct State {
      std::map<int, Disposable> inner;
      int nextId = 0;
      bool outerDone = false;
    };
    auto state = std::make_shared<State>();
    down.Add(Disposable::Create([state] {
      // Emptied before the loop, so nothing that a disposal sets off can change the map being
      // walked.
      auto inner = std::exchange(state->inner, {});
      for (auto& [id, subscription] : inner) subscription.Dispose();
    }));
    auto completeIfDone = [down, state] {
      if (state->outerDone && state->inner.empty()) down.OnCompleted();
    };
    auto subscribeInner = [down, state, selector, completeIfDone](const T& v) {
      int id = state->nextId++;
      Observer<U> inner([down](const U& u) { down.OnNext(u); },
                        [down](const Error& e) { down.OnError(e); },
                        [state, id, completeIfDone] {
                          state->inner.erase(id);
                          completeIfDone();
                        });
      std::optional<Observable<U>> next;
      // Comes before the map entry is made: an entry without a running stream would never be
      // erased and would hold back completion.
      if (!Detail::TryInvoke(down, [&] { next.emplace(selector(v)); })) return;
      // Registered before subscribing, because an inner stream that completes synchronously erases
      // its own id. Added afterwards, the entry would stay and the output would never complete.
      state->inner[id] = inner.AsDisposable();
      next->Subscribe(inner);
    };
    Observer<T> up(
        subscribeInner, [down](const Error& e) { down.OnError(e); },
        [state, completeIfDone] {
          state->outerDone = true;
          completeIfDone();
        });
    return Detail::SubscribeFor(down, source, up);
  });
}

// Passes values through until the source fails, then continues with the stream the handler
// returns. Values already delivered stay delivered. The fallback's observer is not given the
// handler, so a second failure does not invoke it again.
template <class T>
template <class F>
Observable<T> Observable<T>::Catch(F handler) const {
  return Observable<T>([source = *this, handler](const Observer<T>& down) {
    SerialDisposable slot;
    down.Add(slot.AsDisposable());
    Observer<T> first([down](const T& v) { down.OnNext(v); },
                      [down, slot, handler](const Error& e) {
                        Observable<T> fallback;
                        if (!Detail::TryInvoke(down, [&] { fallback = handler(e); })) return;
                        auto next =
                            Detail::Forward<T>(down, [down](const T& v) { down.OnNext(v); });
                        slot.Set(next.AsDisposable());
                        fallback.Subscribe(next);
                      },
                      [down] { down.OnCompleted(); });
    // Must precede Subscribe: a source that fails synchronously puts the fallback in the slot
    // during that call, and setting `first` afterwards would replace and dispose it.
    slot.Set(first.AsDisposable());
    source.Subscribe(first);
    return Disposable();
  });
}

// Turns a failure into a normal end: 1, 2, failure arrives as 1, 2, completion.
template <class T>
Observable<T> Observable<T>::CatchIgnore() const {
  return Catch([](const Error&) {
    return Observable<T>([](const Observer<T>& down) {
      down.OnCompleted();
      return Disposable();
    });
  });
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
  return Observable<T>([source = *this, other](const Observer<T>& down) {
    // Only a value or a failure from `other` ends the output; there is no completion callback, so
    // `other` completing empty lets the source run on.
    Observer<U> fromOther([down](const U&) { down.OnCompleted(); },
                          [down](const Error& e) { down.OnError(e); });
    // Subscribed before the source, so if `other` emits at once the output completes without any
    // source value.
    down.Add(Detail::SubscribeFor(down, other, fromOther));
    return Detail::SubscribeValues(down, source, [down](const T& v) { down.OnNext(v); });
  });
}

// Emits on every value from either side once both have one, pairing it with the other side's
// latest: left 1, right x, left 2 gives (1, x) and (2, x). A side that completed after emitting
// keeps supplying its last value.
template <class T>
template <class U>
Observable<std::tuple<T, U>> Observable<T>::CombineLatest(const Observable<U>& other) const {
  using R = std::tuple<T, U>;
  return Observable<R>([left = *this, right = other](const Observer<R>& down) {
    struct State {
      std::optional<T> a;
      std::optional<U> b;
      int running = 2;
    };
    auto state = std::make_shared<State>();
    auto emit = [down, state] {
      if (state->a && state->b) down.OnNext(R(*state->a, *state->b));
    };
    // A side that ends without a value means no pair can ever form.
    auto completed = [down, state](bool hasValue) {
      // The decrement stands first so that it runs on every completion, whatever `hasValue` says.
      if (--state->running == 0 || !hasValue) down.OnCompleted();
    };
    Observer<T> fromLeft([state, emit](const T& v) { state->a = v, emit(); },
                         [down](const Error& e) { down.OnError(e); },
                         [state, completed] { completed(state->a.has_value()); });
    // The left side runs first: if it emits 1, 2, 3 during this call, there is no right value yet,
    // so only 3 remains to be paired.
    down.Add(Detail::SubscribeFor(down, left, fromLeft));
    Observer<U> fromRight([state, emit](const U& v) { state->b = v, emit(); },
                          [down](const Error& e) { down.OnError(e); },
                          [state, completed] { completed(state->b.has_value()); });
    down.Add(Detail::SubscribeFor(down, right, fromRight));
    return Disposable();
  });
}

// Pairs values by position, queueing those that arrive early: left 1, 2 and right x give (1, x),
// and 2 waits for the next right value.
template <class T>
template <class U>
Observable<std::tuple<T, U>> Observable<T>::Zip(const Observable<U>& other) const {
  using R = std::tuple<T, U>;
  return Observable<R>([left = *this, right = other](const Observer<R>& down) {
    struct State {
      std::deque<T> a;
      std::deque<U> b;
      bool aDone = false;
      bool bDone = false;
    };
    auto state = std::make_shared<State>();
    // Pairs up what both sides have, then ends once a finished side has nothing left to pair.
    auto drain = [down, state] {
      while (!state->a.empty() && !state->b.empty()) {
        R pair(std::move(state->a.front()), std::move(state->b.front()));
        // Both fronts are removed before the pair is delivered, so a handler that causes another
        // push re-enters with consistent queues.
        state->a.pop_front();
        state->b.pop_front();
        down.OnNext(pair);
      }
      // Checked after each push as well as each completion. If the left side finished with 2
      // queued, the right value that uses it up also ends the output; if the right side finishes
      // first with nothing queued, the waiting 2 is dropped.
      if ((state->aDone && state->a.empty()) || (state->bDone && state->b.empty()))
        down.OnCompleted();
    };
    Observer<T> fromLeft([state, drain](const T& v) { state->a.push_back(v), drain(); },
                         [down](const Error& e) { down.OnError(e); },
                         [state, drain] { state->aDone = true, drain(); });
    down.Add(Detail::SubscribeFor(down, left, fromLeft));
    Observer<U> fromRight([state, drain](const U& v) { state->b.push_back(v), drain(); },
                          [down](const Error& e) { down.OnError(e); },
                          [state, drain] { state->bDone = true, drain(); });
    down.Add(Detail::SubscribeFor(down, right, fromRight));
    return Disposable();
  });
}

}  // namespace Morvane::Reactivex
